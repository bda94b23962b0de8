// Whole text-to-phrases runs through the command-line tool against the
// fixture database: the tokens each text becomes, exactly.
#include "fixture_say.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using veltra::test::linesOf;
using veltra::test::pipelineTokens;
using veltra::test::ToolResult;

namespace {

// One row of the table below: name labels failures, options go to the tool along with the fixed
// TextToPhrases pipeline, text is the input, and tokens lists every expected line of standard
// output in order.
struct PipelineCase
{
    const char* name;
    std::vector<std::string> options;
    const char* text;
    // Each entry is a whole dump line, the token type followed by TAB-separated name=value leaves;
    // an empty list demands that the run print nothing at all.
    std::vector<std::string> tokens;
};

ToolResult phrases(const std::vector<std::string>& options, const std::string& text)
{
    // Pins the pipeline so that each case varies only its options and text; the ToolResult carries
    // the exit status and both output streams.
    return pipelineTokens("TextToPhrases", options, text);
}

// Rules the rows encode: a preposition shares the accent group of the next word ("и ёж", "в
// пять"); "?" closes a phrase and the next word opens a new one; "!!" yields one mark at the first
// "!"; with --punct the comma is also read out as a word at the comma's position, followed by a
// "." mark that ends the phrase.
TEST(TextToPhrasesThroughTheTool, GivesExactlyTheExpectedTokens)
{
    // Position values count code points of the text after markup is taken out and substitutions
    // are put in. In the first row the text becomes "Это замок, а не доктор — 2021!", which puts
    // "замок" at 4, "доктор" at 16, the dash at 23 and "2021" at 25; every word the number expands
    // to keeps 25 and the case "*". In the control-character row the literal is split after "\x01"
    // so that "b" is not read as another hex digit, and bare Position tokens remain at 1 and 3
    // where the dropped characters stood.
    const PipelineCase cases[] = {
        {"markup, substitution, dash and a declined number", {}, "Это <stress pos=\"3\">замок</stress>, а не <sub><orig>Dr.</orig><repl>доктор</repl></sub> — 2021!",
        {
         "PhraseStart",
         "AccentGroupStart",
         "Position\tvalue=0",
         "Word\tvalue=это\tcase=StartsWithCapital\tformsList=",
         "AccentGroupEnd",
         "AccentGroupStart",
         "StressLmTagStart\tpos=3",
         "Position\tvalue=4",
         "Word\tvalue=замок\tcase=Lower\tformsList=",
         "StressLmTagEnd",
         "AccentGroupEnd",
         "Position\tvalue=9",
         "PunctuationMark\tvalue=,\tcategory=,",
         "AccentGroupStart",
         "Position\tvalue=11",
         "Word\tvalue=а\tcase=Lower\tformsList=",
         "AccentGroupEnd",
         "AccentGroupStart",
         "Position\tvalue=13",
         "Word\tvalue=не\tcase=Lower\tformsList=",
         "Position\tvalue=16",
         "Word\tvalue=доктор\tcase=Lower\tformsList=",
         "AccentGroupEnd",
         "Position\tvalue=23",
         "PunctuationMark\tvalue=-\tcategory=-",
         "AccentGroupStart",
         "Position\tvalue=25",
         "Word\tvalue=две\tcase=*\tformsList=[part_of_speech=numeral, case=nominative, gender=feminine, numeral_category=cardinal]",
         "AccentGroupEnd",
         "AccentGroupStart",
         "Position\tvalue=25",
         "Word\tvalue=тысячи\tcase=*\tformsList=[part_of_speech=numeral, case=genitive, gender=feminine, number=singular, numeral_category=cardinal]",
         "AccentGroupEnd",
         "AccentGroupStart",
         "Position\tvalue=25",
         "Word\tvalue=двадцать\tcase=*\tformsList=[part_of_speech=numeral, case=nominative, numeral_category=cardinal]",
         "AccentGroupEnd",
         "AccentGroupStart",
         "Position\tvalue=25",
         "Word\tvalue=один\tcase=*\tformsList=[part_of_speech=numeral, case=nominative, gender=masculine, numeral_category=cardinal]",
         "AccentGroupEnd",
         "Position\tvalue=29",
         "PunctuationMark\tvalue=!\tcategory=!",
         "PhraseEnd"
        }},
        {"ё restored, Latin spelled, repeated marks, preposition and number", {}, "Елка и еж? Wi!! в 5 домах",
        {
         "PhraseStart",
         "AccentGroupStart",
         "Position\tvalue=0",
         "Word\tvalue=ёлка\tcase=StartsWithCapital\tformsList=",
         "AccentGroupEnd",
         "AccentGroupStart",
         "Position\tvalue=5",
         "Word\tvalue=и\tcase=Lower\tformsList=",
         "Position\tvalue=7",
         "Word\tvalue=ёж\tcase=Lower\tformsList=",
         "AccentGroupEnd",
         "Position\tvalue=9",
         "PunctuationMark\tvalue=?\tcategory=?",
         "PhraseEnd",
         "PhraseStart",
         "AccentGroupStart",
         "Position\tvalue=11",
         "Word\tvalue=дабэлъю\tcase=*\tformsList=",
         "AccentGroupEnd",
         "AccentGroupStart",
         "Position\tvalue=11",
         "Word\tvalue=ай\tcase=*\tformsList=",
         "AccentGroupEnd",
         "Position\tvalue=13",
         "PunctuationMark\tvalue=!\tcategory=!",
         "PhraseEnd",
         "PhraseStart",
         "AccentGroupStart",
         "Position\tvalue=16",
         "Word\tvalue=в\tcase=Lower\tformsList=",
         "Position\tvalue=18",
         "Word\tvalue=пять\tcase=*\tformsList=[part_of_speech=numeral, case=nominative, numeral_category=cardinal]",
         "AccentGroupEnd",
         "AccentGroupStart",
         "Position\tvalue=20",
         "Word\tvalue=домах\tcase=Lower\tformsList=",
         "AccentGroupEnd",
         "PhraseEnd"
        }},
        {"spoken punctuation", {"--punct"}, "Да, нет",
        {
         "PhraseStart",
         "AccentGroupStart",
         "Position\tvalue=0",
         "Word\tvalue=да\tcase=StartsWithCapital\tformsList=",
         "AccentGroupEnd",
         "Position\tvalue=2",
         "PunctuationMark\tvalue=,\tcategory=,",
         "AccentGroupStart",
         "Position\tvalue=2",
         "Word\tvalue=запятая\tcase=*\tformsList=",
         "AccentGroupEnd",
         "Position\tvalue=2",
         "PunctuationMark\tvalue=.\tcategory=.",
         "PhraseEnd",
         "PhraseStart",
         "AccentGroupStart",
         "Position\tvalue=4",
         "Word\tvalue=нет\tcase=Lower\tformsList=",
         "AccentGroupEnd",
         "PhraseEnd"
        }},
        {"Belarusian apostrophe, numero sign and a number", {"--lang", "be"}, "Сям'я № 5 ідзе",
        {
         "PhraseStart",
         "AccentGroupStart",
         "Position\tvalue=0",
         "Word\tvalue=сям'я\tcase=StartsWithCapital\tformsList=",
         "AccentGroupEnd",
         "Position\tvalue=3",
         "Position\tvalue=4",
         "AccentGroupStart",
         "Position\tvalue=6",
         "Word\tvalue=нумар\tcase=Lower\tformsList=",
         "AccentGroupEnd",
         "AccentGroupStart",
         "Position\tvalue=8",
         "Word\tvalue=пяць\tcase=*\tformsList=[part_of_speech=numeral, case=nominative, numeral_category=cardinal]",
         "AccentGroupEnd",
         "AccentGroupStart",
         "Position\tvalue=10",
         "Word\tvalue=ідзе\tcase=*\tformsList=",
         "AccentGroupEnd",
         "PhraseEnd"
        }},
        {"control characters are dropped", {}, "a\x01""b\x7f""",
        {
         "PhraseStart",
         "AccentGroupStart",
         "Position\tvalue=0",
         "Word\tvalue=эй\tcase=*\tformsList=",
         "AccentGroupEnd",
         "Position\tvalue=1",
         "AccentGroupStart",
         "Position\tvalue=2",
         "Word\tvalue=би\tcase=*\tformsList=",
         "AccentGroupEnd",
         "Position\tvalue=3",
         "PhraseEnd"
        }},
        {"ill-formed markup gives nothing", {}, "2 < 3",
        {

        }},
        {"empty text", {}, "",
        {

        }},
        {"whitespace only", {}, " \t\n",
        {

        }}
    };
    // The last three rows still expect status 0: ill-formed markup, empty text and blank text end
    // with empty output, not with a failure.
    for (const PipelineCase& c : cases)
    {
        const ToolResult result = phrases(c.options, c.text);
        EXPECT_EQ(result.status, 0) << c.name << "\n" << result.err;
        // linesOf drops the line breaks, so each expected entry is a line without its '\n';
        // comparing whole vectors also catches extra or missing lines.
        EXPECT_EQ(linesOf(result.out), c.tokens) << c.name;
    }
}

TEST(TextToPhrasesThroughTheTool, WarningsGoToStandardError)
{
    // The same ill-formed markup as in the table: the output is empty, but the tag-extraction
    // warning must appear on standard error.
    const ToolResult ill = phrases({}, "2 < 3");
    EXPECT_NE(ill.err.find("[WRN][TagExtraction] Failed to load input buffer to xml."), std::string::npos);
    // The literal is split after "\x01" so that "b" stays a letter instead of extending the hex
    // escape.
    const ToolResult stray = phrases({}, "a\x01" "b");
    EXPECT_NE(stray.err.find("[WRN][CharacterNormalization] Unknown character: 1"), std::string::npos);
    // Information only with --verbose.
    EXPECT_EQ(stray.err.find("[INF]"), std::string::npos);
    // With --verbose the aggregator's informational line does appear, so the absence checked just
    // above comes from leaving the option out.
    EXPECT_NE(phrases({"--verbose"}, "да").err.find("[INF][Aggregator] Aggregator run"), std::string::npos);
}

TEST(TextToPhrasesThroughTheTool, LargeAndDeeplyNestedInputFinishes)
{
    // Repeats one sentence until the text reaches at least 1000000 bytes.
    std::string large;
    while (large.size() < 1000000)
        large += "Съешь же ещё этих мягких французских булок, да выпей 25 чаю! ";
    const ToolResult big = phrases({}, large);
    EXPECT_EQ(big.status, 0);
    // A loose lower bound, far beyond what a short text yields, so most of the input must have
    // reached the output.
    EXPECT_GT(linesOf(big.out).size(), 100000u);

    std::string nested;
    // 100000 nested "<ag>" tags around one word, closed in matching order, so the markup is well
    // formed but very deep.
    for (int i = 0; i < 100000; ++i)
        nested += "<ag>";
    nested += "дом";
    for (int i = 0; i < 100000; ++i)
        nested += "</ag>";
    const ToolResult deep = phrases({}, nested);
    // Only the first 500 characters of standard error go into the failure message, keeping a long
    // run of warnings readable.
    EXPECT_EQ(deep.status, 0) << deep.err.substr(0, 500);
    EXPECT_NE(deep.out.find("Word\tvalue=дом"), std::string::npos);
}

} // namespace
