// Syntagmas through the command-line tool against the fixture database: the
// pipelines "TextToMorphSyntagmas" (text in) and "MorphSyntagmaDetermination"
// (the "TextToPhrases" dump of the same text in), for both languages, with
// and without morphology ("--morph").
#include "fixture_say.h"
#include "token_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using veltra::test::linesOf;
using veltra::test::pipelineTokens;
using veltra::test::pipelineTokensFromDump;
using veltra::test::syntagmaView;
using veltra::test::ToolResult;

namespace {

// One run of TextToMorphSyntagmas and what it must give: the options, the text on standard input,
// the syntagmaView of the output dump, and standard error as lines (empty when no warning is
// expected).
struct SyntagmaCase
{
    // Printed with every failed expectation, so the failing row of a table can be found.
    const char* name;
    std::vector<std::string> options;
    const char* text;
    // syntagmaView of the result.
    const char* syntagmas;
    // Standard error, line by line.
    std::vector<std::string> warnings;
};

ToolResult morphSyntagmas(const SyntagmaCase& c)
{
    return pipelineTokens("TextToMorphSyntagmas", c.options, c.text);
}

void expectSyntagmas(const SyntagmaCase& c)
{
    // One run serves all three checks, so a case reports a wrong status, wrong syntagmas and wrong
    // warnings together.
    const ToolResult result = morphSyntagmas(c);
    EXPECT_EQ(result.status, 0) << c.name << "\n" << result.err;
    EXPECT_EQ(syntagmaView(result.out), c.syntagmas) << c.name;
    // An exact list of lines, so an unexpected warning fails the case just as a missing one does.
    EXPECT_EQ(linesOf(result.err), c.warnings) << c.name;
}

// Syntagma determination on the dump of the text's phrases gives exactly
// what the whole pipeline gives.
void expectSameFromPhraseDump(const SyntagmaCase& c)
{
    // The first half of the pipeline runs alone, and its dump of phrases is fed back through
    // --tokens - to the second half.
    const ToolResult phrases = pipelineTokens("TextToPhrases", c.options, c.text);
    // Both runs get the same options, so the language and --morph apply on both sides of the dump.
    const ToolResult fromDump = pipelineTokensFromDump("MorphSyntagmaDetermination", c.options, phrases.out);
    EXPECT_EQ(fromDump.status, 0) << c.name << "\n" << fromDump.err;
    // Whole dumps are compared, not just syntagmaView, so positions and every field must also
    // survive the round trip. The status of the phrase run is not checked; a failure there shows
    // up as a mismatch here.
    EXPECT_EQ(fromDump.out, morphSyntagmas(c).out) << c.name;
}

// The text's "TextToPhrases" dump with its first line `line` replaced.
std::string phraseDumpWith(const std::string& text, const std::string& line, const std::string& replacement)
{
    // The replacement goes into the dump the real text gives, so the token stream around it stays
    // well formed.
    std::string dump = pipelineTokens("TextToPhrases", {}, text).out;
    // With the newline added, only a whole line matches, not the start of a longer one; only the
    // first such line is replaced.
    const std::size_t at = dump.find(line + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    // The length of `line` leaves its newline in place. When nothing matched, the expectation has
    // already failed, and the dump goes back unchanged so the case still runs.
    return at == std::string::npos ? dump : dump.replace(at, line.size(), replacement);
}

TEST(MorphSyntagmasThroughTheTool, PausesAndContoursFollowTheEndOfEachSyntagma)
{
    // In each expected view, braces hold a phrase and brackets a syntagma, with the pause in
    // parentheses followed by the contour. Words of one accent group are joined by "_", as in
    // "к_кому".
    const SyntagmaCase cases[] = {
        {"statement", {}, "Он пришёл.", "{ [он пришёл](.)2 }", {}},
        {"general question", {}, "Он пришёл?", "{ [он пришёл](?)3 }", {}},
        {"special question", {}, "Где кот?", "{ [где кот](?.)2 }", {}},
        {"special question after a preposition", {}, "К кому он пришёл?", "{ [к_кому он пришёл](?.)2 }", {}},
        {"special question word not first", {}, "Он пришёл где?", "{ [он пришёл где](?)3 }", {}},
        {"exclamation of one word", {}, "Стоп!", "{ [стоп](!)2 }", {}},
        {"exclamation", {}, "Он пришёл!", "{ [он пришёл](!.)2 }", {}},
        {"comma before а", {}, "Он пришёл, а она ушла.", "{ [он пришёл](,,)4 [а она ушла](.)2 }", {}},
        {"comma before но", {}, "Он пришёл, но ушёл.", "{ [он пришёл](,,)4 [но ушёл](.)2 }", {}},
        {"comma before ни", {}, "Ни он, ни она.", "{ [ни он](,,)4 [ни она](.)2 }", {}},
        {"comma before another word", {}, "Да, конечно.", "{ [да](=)4 [конечно](.)2 }", {}},
        {"colon", {}, "Итак: он пришёл.", "{ [итак](:)2 [он пришёл](.)2 }", {}},
        {"dash", {}, "Мир — дом.", "{ [мир](-)3 [дом](.)2 }", {}},
        {"brackets", {}, "Он (мой кот) пришёл.", "{ [он](;)2 [мой кот](;)2 [пришёл](.)2 }", {}},
        {"semicolon ends a phrase", {}, "Он пришёл; она ушла.", "{ [он пришёл](;)2 } { [она ушла](.)2 }", {}},
        {"no final punctuation", {}, "Он пришёл", "{ [он пришёл](..)2 }", {}},
        {"two phrases", {}, "Мама спит. Кот спит!", "{ [мама спит](.)2 } { [кот спит](!.)2 }", {}},
        {"Belarusian comma: divided all the same", {"--lang", "be"}, "Мова, школа.", "{ [мова](=)4 [школа](.)2 }", {}},
        {"Belarusian question", {"--lang", "be"}, "Дзе кот?", "{ [дзе кот](?)3 }", {}},
        {"with morphology", {"--morph"}, "Где кот?",
         "{ [где кот[part_of_speech=noun, case=nominative, gender=masculine, animacy=animated, number=singular]](?.)2 }", {}},
    };
    for (const SyntagmaCase& c : cases)
    {
        expectSyntagmas(c);
        // Cases whose first option is --morph skip the round trip through a dump;
        // ReadingsReadBackFromADumpKeepEveryAttribute checks readings through a dump.
        if (c.options.empty() || c.options.front() != "--morph")
            expectSameFromPhraseDump(c);
    }
}

TEST(MorphSyntagmasThroughTheTool, MarkupGivesSyntagmasThatAreNotDividedFurther)
{
    // The tags sit inside the text, and each gives the syntagma before it the tag's pause and
    // contour. In the second case, a tag after the last word gives one syntagma for the whole
    // phrase despite the comma, marked +manual but not +fixed.
    const SyntagmaCase cases[] = {
        {"a syntagma tag between words", {}, "Он пришёл<synt contour=\"3\" pause=\"(,)\"/> и ушёл, конечно.",
         "{ [он пришёл](,)3+manual+fixed [и_ушёл конечно](.)2+manual+fixed }", {}},
        {"a tag after the last word gives the phrase's ending", {}, "Он, пришёл<synt contour=\"1\" pause=\"(!)\"/>.",
         "{ [он пришёл](!)1+manual }", {}},
        {"a tag right after a tag makes no empty syntagma", {},
         "Да<synt contour=\"3\" pause=\"(,)\"/><synt contour=\"4\" pause=\"(=)\"/> нет.",
         "{ [да](,)3+manual+fixed [нет](.)2+manual+fixed }", {}},
        {"Belarusian", {"--lang", "be"}, "Мова<synt contour=\"3\" pause=\"(-)\"/> школа",
         "{ [мова](-)3+manual+fixed [школа](..)2+manual+fixed }", {}},
    };
    for (const SyntagmaCase& c : cases)
    {
        expectSyntagmas(c);
        // The markup must also survive a dump of phrases, so every case here takes the round trip.
        expectSameFromPhraseDump(c);
    }
}

// The piece before a comma hands a conjunction at its end on to the next
// piece of the same base syntagma, comma and all; a lone right-joining
// conjunction joins the next word's accent group.
TEST(MorphSyntagmasThroughTheTool, AConjunctionBeforeACommaMovesIntoTheNextSyntagma)
{
    // "и_конечно" shows the moved conjunction inside конечно's accent group, with the comma's
    // pause (=) closing the new syntagma. In the last row the trailing и stays where it is,
    // because the phrase ends after it.
    const SyntagmaCase cases[] = {
        {"и joins конечно", {}, "Он пришёл и, конечно, ушёл.", "{ [он пришёл](=)4 [и_конечно](=)4 [ушёл](.)2 }", {}},
        {"и joins конечно, with morphology", {"--morph"}, "Он пришёл и, конечно, ушёл.",
         "{ [он[part_of_speech=pronoun, case=nominative, gender=masculine, number=singular, person=third, "
         "pronoun_part_of_speech_category=noun] пришёл](=)4 [и_конечно](=)4 [ушёл](.)2 }",
         {}},
        {"Belarusian text is divided by the same rules", {"--lang", "be"}, "Мова і, школа.",
         "{ [мова і](=)4 [школа](.)2 }", {}},
        {"a phrase of two words moves whole", {}, "Он ушёл потому что, конечно, устал.",
         "{ [он ушёл](=)4 [потому что конечно](=)4 [устал](.)2 }", {}},
        {"a conjunction that is the piece's first group stays", {}, "Он пришёл, и, конечно, ушёл.",
         "{ [он пришёл](=)4 [и](=)4 [конечно](=)4 [ушёл](.)2 }", {}},
        {"never into the next phrase", {}, "Он пришёл, а потом и. Мама спит.",
         "{ [он пришёл](,,)4 [а потом и](.)2 } { [мама спит](.)2 }", {}},
    };
    for (const SyntagmaCase& c : cases)
    {
        expectSyntagmas(c);
        if (c.options.empty() || c.options.front() != "--morph")
            expectSameFromPhraseDump(c);
    }
}

// The moved conjunction in full: its position token stays where it was,
// the comma goes before the new syntagma, and the new word и stands in
// front of конечно inside конечно's accent group.
TEST(MorphSyntagmasThroughTheTool, TheMovedConjunctionExactly)
{
    // One exact dump, line by line, pins down where each token lands.
    const ToolResult result = pipelineTokens("TextToMorphSyntagmas", {}, "Он пришёл и, конечно, ушёл.");
    EXPECT_EQ(result.status, 0);
    // The Position values line up with character offsets in the text: и was at 10 and the first
    // comma at 11, and both stay ahead of the new syntagma's accent group. Word и now follows
    // конечно's Position 13. Position 20 (the second comma) sits between syntagmas, and 26 is the
    // full stop.
    EXPECT_EQ(linesOf(result.out), (std::vector<std::string>{
                                       "PhraseStart",
                                       "SyntagmaStart\tcontour=4\tpause=(=)\tcanBeSplitted=True\thasManualSyntMarkup=False",
                                       "AccentGroupStart",
                                       "Position\tvalue=0",
                                       "Word\tvalue=он\tcase=StartsWithCapital\tformsList=",
                                       "AccentGroupEnd",
                                       "AccentGroupStart",
                                       "Position\tvalue=3",
                                       "Word\tvalue=пришёл\tcase=Lower\tformsList=",
                                       "AccentGroupEnd",
                                       "SyntagmaEnd",
                                       "SyntagmaStart\tcontour=4\tpause=(=)\tcanBeSplitted=True\thasManualSyntMarkup=False",
                                       "Position\tvalue=10",
                                       "Position\tvalue=11",
                                       "AccentGroupStart",
                                       "Position\tvalue=13",
                                       "Word\tvalue=и\tcase=Lower\tformsList=",
                                       "Word\tvalue=конечно\tcase=Lower\tformsList=",
                                       "AccentGroupEnd",
                                       "SyntagmaEnd",
                                       "Position\tvalue=20",
                                       "SyntagmaStart\tcontour=2\tpause=(.)\tcanBeSplitted=True\thasManualSyntMarkup=False",
                                       "AccentGroupStart",
                                       "Position\tvalue=22",
                                       "Word\tvalue=ушёл\tcase=Lower\tformsList=",
                                       "AccentGroupEnd",
                                       "SyntagmaEnd",
                                       "Position\tvalue=26",
                                       "PhraseEnd",
                                   }));
}

// Marks that no text yields, only token input: an ellipsis or an unnamed
// mark ends a syntagma with "(,.)"; two marks in a row stop the division,
// and the piece cut so far stays inside the base syntagma.
TEST(MorphSyntagmasThroughTheTool, MarksOnlyTokenInputCanGive)
{
    // The comma token as the dump of phrases of "Он пришёл, ушёл." writes it; phraseDumpWith swaps
    // it for each case's replacement.
    const std::string comma = "PunctuationMark\tvalue=,\tcategory=,";
    struct Case
    {
        const char* name;
        std::string replacement;
        const char* syntagmas;
        std::vector<std::string> warnings;
    };
    // In "two commas", two lines replace one. The second mark has no word before it, so the
    // warning is logged, and the piece cut before the first comma stays nested in the base
    // syntagma: [[он пришёл](=)4 ушёл].
    const Case cases[] = {
        {"ellipsis", "PunctuationMark\tvalue=…\tcategory=...", "{ [он пришёл](,.)4 [ушёл](.)2 }", {}},
        {"unnamed mark", "PunctuationMark\tvalue=~\tcategory=*", "{ [он пришёл](,.)4 [ушёл](.)2 }", {}},
        {"two commas", comma + "\n" + comma, "{ [[он пришёл](=)4 ушёл](.)2 }",
         {"[WRN][SyntagmaDetermination] Can't split base syntagma. There is no words before punctuation mark ','"}},
    };
    for (const Case& c : cases)
    {
        // Only the second half of the pipeline runs, on the edited dump, because no text yields
        // these marks.
        const ToolResult result =
            pipelineTokensFromDump("MorphSyntagmaDetermination", {}, phraseDumpWith("Он пришёл, ушёл.", comma, c.replacement));
        EXPECT_EQ(result.status, 0) << c.name;
        EXPECT_EQ(syntagmaView(result.out), c.syntagmas) << c.name;
        EXPECT_EQ(linesOf(result.err), c.warnings) << c.name;
    }
}

// With morphology a syntagma is cut once more, before its first predicate
// (a word with exactly one reading: a finite verb, a short participle or a
// modal word), or before the pronoun subject in front of it.
TEST(MorphSyntagmasThroughTheTool, MorphologyCutsBeforeThePredicate)
{
    // Readings as syntagmaView prints them after a word when --morph is given.
    const char* const noun = "[part_of_speech=noun, case=nominative, gender=masculine, animacy=animated, number=singular]";
    const char* const verb = "[part_of_speech=verb, number=singular, aspect=imperfective, tense=present, person=third]";
    const std::string kot = std::string("кот") + noun;
    const std::string idet = std::string("идёт") + verb;
    // Each row holds a case name, the text and the expected view; every row runs with --morph and
    // expects no warnings.
    const std::string cases[][3] = {
        {"before the verb", "Мой кот идёт домой.", "{ [мой " + kot + "](,.)4 [" + idet + " домой](.)2 }"},
        {"before the pronoun subject", "Сегодня он идёт домой.",
         "{ [сегодня](,.)4 [он[part_of_speech=pronoun, case=nominative, gender=masculine, number=singular, "
         "person=third, pronoun_part_of_speech_category=noun] " + idet + " домой](.)2 }"},
        {"not before the first accent group", "Идёт кот.", "{ [" + idet + " " + kot + "](.)2 }"},
        {"not at a word of two readings", "Мой кот пил воду.",
         "{ [мой " + kot + " пил[part_of_speech=verb, gender=masculine, number=singular, aspect=imperfective, tense=past];"
         "[part_of_speech=noun, case=genitive, gender=feminine, animacy=inanimated, number=plural] воду](.)2 }"},
        {"before a modal word", "Теперь коту можно спать.",
         "{ [теперь коту[part_of_speech=noun, case=dative, gender=masculine, animacy=animated, number=singular]](,.)4 "
         "[можно[part_of_speech=adverb] спать[part_of_speech=verb, aspect=imperfective, is_infinitive=infinitive]](.)2 }"},
        {"before a short participle", "Дом построен.",
         "{ [дом](,.)4 [построен[part_of_speech=participle, gender=masculine, number=singular, aspect=perfective, "
         "voice=passive, tense=past, shortness=short]](.)2 }"},
        {"after достаточно the voice stays up", "Кот достаточно спит.",
         "{ [" + kot + " достаточно](-,)3 [спит" + verb + "](.)2 }"},
        {"once per base syntagma", "Мой кот идёт домой и мама идёт.",
         "{ [мой " + kot + "](,.)4 [" + idet + " домой и_мама " + idet + "](.)2 }"},
        {"after the first level", "Да, мой кот идёт.", "{ [да](=)4 [мой " + kot + "](,.)4 [" + idet + "](.)2 }"},
        {"readings with prefixes", "Лучший, наилучший, неправда.",
         "{ [лучший[part_of_speech=adjective, case=nominative, gender=masculine, number=singular, "
         "adjective_category=qualitative]](=)4 [наилучший[part_of_speech=adjective, case=nominative, gender=masculine, "
         "number=singular, comparision_degree=superlative, adjective_category=qualitative]](=)4 "
         "[неправда[part_of_speech=noun, case=nominative, gender=feminine, animacy=inanimated, number=singular]](.)2 }"},
    };
    // Each row is wrapped in a SyntagmaCase. The c_str pointers stay valid because `cases`
    // outlives each call.
    for (const auto& c : cases)
        expectSyntagmas({c[0].c_str(), {"--morph"}, c[1].c_str(), c[2].c_str(), {}});
}

TEST(MorphSyntagmasThroughTheTool, WithoutMorphologyOrInBelarusianThereIsNoPredicateCut)
{
    // The first row is the text of the "before the verb" morphology case, which is not cut here.
    const SyntagmaCase cases[] = {
        {"Russian without --morph", {}, "Мой кот идёт домой.", "{ [мой кот идёт домой](.)2 }", {}},
        {"Belarusian has no morphological analysis", {"--lang", "be", "--morph"}, "Мой кот ідзе дамоў.",
         "{ [мой кот ідзе дамоў](.)2 }", {}},
    };
    for (const SyntagmaCase& c : cases)
    {
        expectSyntagmas(c);
        // Without readings the round trip through a dump must agree as well.
        expectSameFromPhraseDump(c);
    }
}

// A reading written to a dump reads back with every attribute, so the verb
// is still a predicate and the pipe through a dump cuts where the whole
// pipeline does.
TEST(MorphSyntagmasThroughTheTool, ReadingsReadBackFromADumpKeepEveryAttribute)
{
    // With --morph the dump of phrases carries readings, and the second half must read them back
    // and still cut before идёт.
    const ToolResult phrases = pipelineTokens("TextToPhrases", {"--morph"}, "Мой кот идёт домой.");
    const ToolResult fromDump = pipelineTokensFromDump("MorphSyntagmaDetermination", {"--morph"}, phrases.out);
    EXPECT_EQ(fromDump.status, 0) << fromDump.err;
    // Only the view is compared; it is the same as the "before the verb" row of
    // MorphologyCutsBeforeThePredicate.
    EXPECT_EQ(syntagmaView(fromDump.out),
              "{ [мой кот[part_of_speech=noun, case=nominative, gender=masculine, animacy=animated, number=singular]](,.)4 "
              "[идёт[part_of_speech=verb, number=singular, aspect=imperfective, tense=present, person=third] домой](.)2 }");
}

} // namespace
