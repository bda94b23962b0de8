/*
 * Tests the enumeration helpers on TtsLang and SeverityType. It covers conversion between names
 * and values, and iteration from first() to end() in the order of each type's table. It also
 * covers failures on unknown input. With the isOk overload, an unknown name returns the end value
 * and clears the flag. Without that overload, an unknown name throws, as do next and toString on a
 * value missing from the table.
 */
#include <base/enum.h>
#include <base/exception.h>
#include <base/log/severity_type.h>
#include <base/tts_lang.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <vector>

using namespace tts::engine;

namespace {

class EnumTest : public ::testing::Test
{
protected:
    test::EngineEnvironment env;
};

TEST_F(EnumTest, NamesAndValuesRoundTrip)
{
    EXPECT_STREQ(enumeration::toString(TL_RU), "ru");
    EXPECT_EQ(enumeration::fromString<TtsLang>("be"), TL_BE);
    EXPECT_STREQ(enumeration::toString(SEVERITY_WARNING), "Warning");
    EXPECT_EQ(enumeration::fromString<SeverityType>("Error"), SEVERITY_ERROR);
}

TEST_F(EnumTest, IterationFollowsTableOrderToEndValue)
{
    std::vector<int> values;
    for (SeverityType v = enumeration::first<SeverityType>(); v != enumeration::end<SeverityType>(); v = enumeration::next(v))
        values.push_back(v);
    // The severity values are not contiguous: iteration gives 1, 2 and 8 and never visits the
    // values in between.
    EXPECT_EQ(values, (std::vector<int>{1, 2, 8}));
    EXPECT_EQ(enumeration::next(SEVERITY_ERROR), SEVERITY_END);
    EXPECT_EQ(enumeration::end<TtsLang>(), TL_COUNT);
}

TEST_F(EnumTest, UnknownNamesAndValuesFail)
{
    bool isOk = true;
    // Names match case-sensitively: "RU" fails where "ru" succeeds.
    EXPECT_EQ(enumeration::fromString<TtsLang>("RU", isOk), TL_COUNT);
    EXPECT_FALSE(isOk);
    EXPECT_EQ(enumeration::fromString<TtsLang>("ru", isOk), TL_RU);
    EXPECT_TRUE(isOk);

    struct Case
    {
        void (*call)();
        const char* message;
    };
    // Each message is the text of the assertion that fails. Value 4 lies between the table entries
    // 2 and 8, so it has no next value and no name.
    const Case cases[] = {
        {[] { enumeration::fromString<TtsLang>("english"); }, "isOk"},
        {[] { enumeration::next(static_cast<SeverityType>(4)); }, "i"},
        {[] { enumeration::toString(static_cast<SeverityType>(4)); }, "(*i).name"},
    };
    for (const Case& c : cases)
    {
        try
        {
            c.call();
            ADD_FAILURE() << c.message;
        }
        catch (const Exception& e)
        {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
