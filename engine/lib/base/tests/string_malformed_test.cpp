// Iterators over malformed UTF-8 must terminate, stay inside the string and
// agree in both directions.
#include <base/string/string.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

struct Walk
{
    std::vector<std::size_t> offsets;
    std::vector<CodePoint> codePoints;
};

Walk walkForward(const String& text)
{
    Walk walk;
    std::size_t steps = 0;
    for (String::CharIterator it = text.charBegin(), end = text.charEnd(); it != end; ++it)
    {
        walk.offsets.push_back(it.byteOffset());
        walk.codePoints.push_back(*it);
        if (++steps > text.byteLength())
        {
            ADD_FAILURE() << "forward walk does not terminate";
            break;
        }
    }
    return walk;
}

Walk walkBackward(const String& text)
{
    Walk walk;
    std::size_t steps = 0;
    for (String::CharReverseIterator it = text.charBeginRev(), end = text.charEndRev(); it != end; ++it)
    {
        walk.offsets.insert(walk.offsets.begin(), it.base().byteOffset());
        walk.codePoints.insert(walk.codePoints.begin(), *it);
        if (++steps > text.byteLength())
        {
            ADD_FAILURE() << "reverse walk does not terminate";
            break;
        }
    }
    return walk;
}

void checkConsistent(const String& text)
{
    const Walk forward = walkForward(text);
    const Walk backward = walkBackward(text);
    ASSERT_EQ(forward.offsets, backward.offsets);
    ASSERT_EQ(forward.codePoints, backward.codePoints);
    for (std::size_t i = 0; i < forward.offsets.size(); ++i)
    {
        ASSERT_LT(forward.offsets[i], text.byteLength());
        if (i > 0)
        {
            ASSERT_GT(forward.offsets[i], forward.offsets[i - 1]);
        }
        ASSERT_LE(forward.codePoints[i], 0x10FFFFu);
    }
    EXPECT_EQ(text.charCount(), forward.offsets.size());
    // Stepping back from the end reaches the beginning in as many steps.
    String::CharIterator it = text.charEnd();
    for (std::size_t i = 0; i < forward.offsets.size(); ++i)
        --it;
    EXPECT_EQ(it, text.charBegin());
}

TEST(StringMalformed, DocumentedCases)
{
    test::EngineEnvironment env;
    struct Case
    {
        std::string bytes;
        std::vector<CodePoint> expected;
    };
    const Case cases[] = {
        {"\xD0", {0xFFFD}},                               // lead byte cut off at the end
        {"\xE2\x82", {0xFFFD, 0xFFFD}},                   // three-byte lead with one continuation
        {"\x80" "a", {0xFFFD, U'a'}},                     // stray continuation byte
        {"\xD0" "a", {0xFFFD, U'a'}},                     // truncated sequence before ASCII
        {"\xFF\xFE", {0xFFFD, 0xFFFD}},                   // bytes that never start UTF-8
        {"\xC0\x80", {0xFFFD}},                           // overlong NUL
        {"\xED\xA0\x80", {0xFFFD}},                       // encoded surrogate
        {"\xF4\x90\x80\x80", {0xFFFD}},                   // above U+10FFFF
        {"\xD0\xB4\xBE\xD0\xBC", {U'д', 0xFFFD, U'м'}},  // stray byte between letters
    };
    for (const Case& c : cases)
    {
        const String text(c.bytes.data(), c.bytes.size(), env.allocator);
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(walkForward(text).codePoints, c.expected);
        checkConsistent(text);
    }
}

TEST(StringMalformed, RandomBytesTerminateWithinBounds)
{
    test::EngineEnvironment env;
    std::mt19937 random(20261213);
    // Bias towards bytes that matter for UTF-8 structure.
    const unsigned char interesting[] = {0x00, 0x41, 0x7F, 0x80, 0xBF, 0xC0, 0xC2, 0xD0, 0xDF, 0xE0, 0xE2, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xF8, 0xFF};
    for (int round = 0; round < 5000; ++round)
    {
        const std::size_t length = random() % 24;
        std::string bytes;
        for (std::size_t i = 0; i < length; ++i)
        {
            if (random() % 2)
                bytes.push_back(static_cast<char>(interesting[random() % sizeof(interesting)]));
            else
                bytes.push_back(static_cast<char>(random() % 256));
        }
        const String text(bytes.data(), bytes.size(), env.allocator);
        SCOPED_TRACE(testing::PrintToString(bytes));
        checkConsistent(text);
        if (HasFatalFailure())
            return;
        // Searches and case mapping walk the same way and must finish too.
        text.find(U'a');
        text.findRev(U'a');
        text.findRev("\x80");
        String lowered(text, env.allocator);
        lowered.toLower();
        EXPECT_EQ(lowered.charCount(), text.charCount());
    }
}

} // namespace
