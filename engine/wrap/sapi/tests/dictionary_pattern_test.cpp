#include <sapi/dictionary_pattern.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace sapi;

TEST(DictionaryPatternTest, InvalidPatternsFailEveryTextAndChangeNothing)
{
    const struct
    {
        const char* name;
        std::wstring pattern;
        const char* reason;
    } cases[] = {
        {"unclosed group", L"(кот", "Mismatched '(' and ')'"},
        {"unclosed bracket", L"[а-", ""},
        {"range out of order", L"[я-а]", ""},
        {"bad count", L"a{2,1}", "Invalid range in '{}'"},
        {"nothing to repeat", L"*a", ""},
        {"escape at the end", L"a\\", "Invalid escape"},
        {"unknown group syntax", L"(?<имя>a)", ""},
        {"back-reference to a missing group", L"\\1(a)", "Back-reference"},
        {"automaton too large (error_space)", L"a{100001}", "NFA states"},
    };
    for (const auto& c : cases)
    {
        const DictionaryPattern pattern(c.pattern);
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            std::wstring text = L"кот a";
            try
            {
                pattern.ReplaceAll(text, L"x");
                ADD_FAILURE() << c.name << ": no exception";
            }
            catch (const std::runtime_error& error)
            {
                const std::string what = error.what();
                EXPECT_EQ(what.rfind("User dictionary pattern [", 0), 0u) << what;
                EXPECT_NE(what.find(c.reason), std::string::npos) << c.name << ": " << what;
            }
            EXPECT_EQ(text, L"кот a") << c.name;
        }
    }
}

// Without a stack of their own these overflow the caller's: the matcher
// recurses for every character of the match, the compiler for every
// nesting level.
TEST(DictionaryPatternTest, LongMatchesAndDeepNestingDoNotOverflowTheStack)
{
    std::wstring text(50000, L'а');
    EXPECT_EQ(DictionaryPattern(L"(а|б)+").ReplaceAll(text, L"x"), 1u);
    EXPECT_EQ(text, L"x");

    const std::size_t depth = 30000;
    const std::wstring nested = std::wstring(depth, L'(') + L"а" + std::wstring(depth, L')');
    text = L"бабушка";
    EXPECT_EQ(DictionaryPattern(nested).ReplaceAll(text, L"$1о"), 2u);
    EXPECT_EQ(text, L"баобушкао");
}
