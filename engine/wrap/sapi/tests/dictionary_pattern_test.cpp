/*
 * Checks DictionaryPattern from three sides. Constructing it from a pattern that does not compile
 * throws std::invalid_argument, and the message carries the reason. ReplaceAll rewrites a text in
 * place with an ECMAScript replacement format and returns a Result of outcome, count and steps.
 * Its limits end the work early: a step budget that grows with the text's length turns endless
 * backtracking into OVER_BUDGET, and a length limit, the third argument, turns too long a result
 * into TOO_LONG, in both cases leaving the text as it was.
 */
#include <sapi/dictionary_pattern.h>

#include <sapi/platform/wide_string.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace sapi;

namespace {

// A length limit of 16777216 characters, far above any result here, so that in these cases only
// the step budget can stop a replacement.
constexpr std::size_t kRoomy = 1 << 24;

// The budget of a text of `length` characters.
std::size_t BudgetOf(std::size_t length)
{
    // Built from the class's own constants, so the bound checked below follows them if they
    // change.
    return DictionaryPattern::kBaseSteps + DictionaryPattern::kStepsPerCharacter * length;
}

}

TEST(DictionaryPatternTest, PatternsThatDoNotCompileThrowWhenRead)
{
    const struct
    {
        const char* name;
        std::wstring pattern;
        const char* reason;
    } cases[] = {
        {"unclosed group", L"(кот", "missing closing parenthesis at character 5"},
        {"lone parenthesis", L"(", "missing closing parenthesis"},
        {"unclosed bracket", L"[а-", "missing terminating ]"},
        {"range out of order", L"[я-а]", "range out of order"},
        {"bad count", L"a{2,1}", "numbers out of order"},
        {"nothing to repeat", L"*a", "quantifier does not follow a repeatable item"},
        {"escape at the end", L"a\\", "\\ at end of pattern"},
        {"huge repeat count", L"а{100000}", "number too big"},
        {"pattern too large", L"((а{1000}){1000}){1000}", "too large"},
        {"nesting too deep", std::wstring(30000, L'(') + L"а" + std::wstring(30000, L')'), "parentheses are too deeply nested"},
    };
    for (const auto& c : cases)
    {
        try
        {
            // Construction alone must throw; reaching the next statement means the pattern was
            // accepted.
            DictionaryPattern pattern(c.pattern);
            ADD_FAILURE() << c.name << ": no exception";
        }
        catch (const std::invalid_argument& error)
        {
            // Only a substring is required, so the message may carry more, such as the character
            // position in the first case.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

// Patterns as users write them for ECMAScript, with its replacement format.
TEST(DictionaryPatternTest, ReplacesEveryMatchInTheEcmaScriptFormat)
{
    const struct
    {
        std::wstring pattern;
        std::wstring format;
        std::wstring text;
        std::wstring expected;
        std::size_t count;
    } cases[] = {
        {L"\\d+", L"число", L"12 и 345", L"число и число", 2},
        {L"(\\w+) (\\w+)", L"$2 $1", L"мама мыла", L"мыла мама", 1},
        {L"\\bкот\\b", L"кошка", L"кот антрекот кот", L"кошка антрекот кошка", 2},
        {L"б", L"[$&|$`|$'|$$]", L"абв", L"а[б|а|в|$]в", 1},
        {L"(а)", L"$2$0$a$", L"ба", L"б$2$0$a$", 1},
        {L"((((((((((а))))))))))", L"$10$11", L"а", L"аа1", 1},
        {L"x*", L"-", L"аб", L"-а-б-", 3},
        {L"^|$", L"|", L"дом", L"|дом|", 2},
        {L"а$", L"я", L"мама\n", L"мама\n", 0},
        {L"[^]", L".", L"аб", L"..", 2},
        {L"\\u0430+", L"а", L"аааб", L"аб", 1},
        {L"(?<=д)о", L"а", L"дом", L"дам", 1},
        {L"а.*?а", L"!", L"мама мала", L"м! м!", 2},
        {L"[[:alpha:]]+", L"w", L"ёж 1", L"w 1", 1},
        {L"кот", L"пёс", L"дом", L"дом", 0},
    };
    for (const auto& c : cases)
    {
        // ReplaceAll rewrites the string it is given, so each case works on a copy.
        std::wstring text = c.text;
        const DictionaryPattern::Result result = DictionaryPattern(c.pattern).ReplaceAll(text, c.format, kRoomy);
        EXPECT_EQ(result.outcome, DictionaryPattern::Outcome::REPLACED) << platform::WideToUtf8(c.pattern);
        // Empty matches count too: x* on the two characters аб matches before, between and after
        // them, so 3.
        EXPECT_EQ(result.count, c.count) << platform::WideToUtf8(c.pattern);
        EXPECT_EQ(platform::WideToUtf8(text), platform::WideToUtf8(c.expected)) << platform::WideToUtf8(c.pattern);
    }
}

// Patterns that backtrack without end stop within their budget of steps,
// and leave the text as it was.
TEST(DictionaryPatternTest, CatastrophicPatternsStopWithinTheBudget)
{
    const struct
    {
        std::wstring pattern;
        std::wstring text;
    } cases[] = {
        {L"(а+)+$", std::wstring(40, L'а') + L"б"},
        // A "б" in the text, so that the search cannot give up at once.
        {L"(а|аа)+б", std::wstring(60, L'а') + L"xб"},
        {L"(\\w+\\s?)+$", std::wstring(5000, L'а') + L"!"},
        {L"(а|а?)+б", std::wstring(40, L'а') + L"xб"},
    };
    for (const auto& c : cases)
    {
        std::wstring text = c.text;
        const DictionaryPattern::Result result = DictionaryPattern(c.pattern).ReplaceAll(text, L"x", kRoomy);
        EXPECT_EQ(result.outcome, DictionaryPattern::Outcome::OVER_BUDGET) << platform::WideToUtf8(c.pattern) << ", "
                                                                            << result.steps << " steps";
        // The +1 allows the one step that crosses the budget; for a text of 41 characters the
        // bound is kBaseSteps + 41 * kStepsPerCharacter + 1.
        EXPECT_LE(result.steps, BudgetOf(c.text.size()) + 1) << platform::WideToUtf8(c.pattern);
        // Stopping over budget leaves no partial replacement behind.
        EXPECT_EQ(text, c.text);
    }
}

// A megabyte of text: ordinary patterns stay well within the budget, which
// grows with the text, and long matches need no deep stack.
TEST(DictionaryPatternTest, LongTextsAreMatchedWithinTheBudget)
{
    std::wstring text;
    // Each copy of the phrase is 16 characters and 2^20 is a multiple of 16, so the loop ends at
    // exactly 1048576 characters, 65536 copies.
    while (text.size() < (1u << 20))
        text += L"мама мыла раму, ";
    const std::size_t length = text.size();
    const DictionaryPattern::Result words = DictionaryPattern(L"\\w+").ReplaceAll(text, L"w", kRoomy);
    EXPECT_EQ(words.outcome, DictionaryPattern::Outcome::REPLACED);
    // Three words per copy: 65536 * 3 = 196608 replacements.
    EXPECT_EQ(words.count, length / 16 * 3) << "words";
    EXPECT_LT(words.steps, BudgetOf(length) / 4);

    std::wstring one(50000, L'а');
    // The whole string is one match, so it collapses to a single x.
    const DictionaryPattern::Result whole = DictionaryPattern(L"(а|б)+").ReplaceAll(one, L"x", kRoomy);
    EXPECT_EQ(whole.outcome, DictionaryPattern::Outcome::REPLACED);
    EXPECT_TRUE(one == L"x") << one.size();
}

TEST(DictionaryPatternTest, AResultLongerThanAllowedLeavesTheText)
{
    std::wstring text(1000, L'а');
    const DictionaryPattern pattern(L"а");
    // Every а becomes three, 3000 characters in all: a limit of 2999 is refused before anything is
    // written, while 3000 passes, so the limit includes its own value.
    EXPECT_EQ(pattern.ReplaceAll(text, L"$&$&$&", 2999).outcome, DictionaryPattern::Outcome::TOO_LONG);
    EXPECT_EQ(text, std::wstring(1000, L'а'));
    EXPECT_EQ(pattern.ReplaceAll(text, L"$&$&$&", 3000).count, 1000u);
    EXPECT_EQ(text, std::wstring(3000, L'а'));
}
