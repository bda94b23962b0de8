// Stress and pronunciation through the command-line tool against the fixture
// database: the pipelines "TextToPhoneticSyntagmas" (text in) and
// "MorphSyntagmasToPhoneticSyntagmas" (the "TextToMorphSyntagmas" dump of the
// same text in).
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

struct PhoneticCase
{
    const char* name;
    std::vector<std::string> options;
    const char* text;
    // syntagmaView of the result: "+" after each stressed letter, "~" before
    // the words that are not their group's primary word.
    const char* words;
    // Standard error, line by line.
    std::vector<std::string> warnings;
};

const char* const kMissing = "[WRN][WordStressPlacement] The '%' word is missing in stress dictionaries and stress "
                             "can't be found by strict rules.";
const char* const kNoHeuristics = "[WRN][WordStressPlacement] There are no heuristics stress rules for '%' word.";

// The message with the word put in for "%".
std::string about(const char* message, const std::string& word)
{
    std::string text = message;
    return text.replace(text.find('%'), 1, word);
}

// Each case through the whole pipeline, and through stress and
// pronunciation alone from the dump of the text's syntagmas, which must
// give exactly the same tokens.
void expectWords(const PhoneticCase cases[], std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        const PhoneticCase& c = cases[i];
        const ToolResult result = pipelineTokens("TextToPhoneticSyntagmas", c.options, c.text);
        EXPECT_EQ(result.status, 0) << c.name << "\n" << result.err;
        EXPECT_EQ(syntagmaView(result.out), c.words) << c.name;
        EXPECT_EQ(linesOf(result.err), c.warnings) << c.name;

        const ToolResult syntagmas = pipelineTokens("TextToMorphSyntagmas", c.options, c.text);
        const ToolResult fromDump = pipelineTokensFromDump("MorphSyntagmasToPhoneticSyntagmas", c.options, syntagmas.out);
        EXPECT_EQ(fromDump.status, 0) << c.name << "\n" << fromDump.err;
        EXPECT_EQ(fromDump.out, result.out) << c.name;
    }
}

template <std::size_t N>
void expectWords(const PhoneticCase (&cases)[N])
{
    expectWords(cases, N);
}

// Markup first, then the rules that need no dictionary (ё, a single vowel),
// then the dictionaries: context, user, stems with endings, the word table.
TEST(PhoneticSyntagmasThroughTheTool, RussianStressComesFromTheFirstSourceThatKnowsIt)
{
    const PhoneticCase cases[] = {
        {"markup", {}, "<stress pos=\"1\">мука</stress>", "{ [му+ка](..)2 }", {}},
        {"markup over the dictionary", {}, "<stress pos=\"3\">замок</stress>", "{ [замо+к](..)2 }", {}},
        {"markup on a consonant falls back", {}, "<stress pos=\"0\">мука</stress>", "{ [му+ка](..)2 }",
         {"[WRN][WordStressPlacement] Consonant letter 'м' is stressed in word: 'мука'.", about(kMissing, "мука")}},
        {"markup beyond the word falls back", {}, "<stress pos=\"9\">мука</stress>", "{ [му+ка](..)2 }",
         {"[WRN][WordStressPlacement] Stress is outside of word length: the '9' pos for 'мука' word.",
          about(kMissing, "мука")}},
        {"markup over two words falls back for both", {}, "<stress pos=\"1\">на дому</stress>", "{ [на+ дому+](..)2 }",
         {"[WRN][WordStressPlacement] Wrong tag format. Stress tag scope must have only one word: "
          "<stress pos=\"1\">на дому</stress>",
          "[WRN][WordStressPlacement] Wrong tag format. Stress tag scope must have only one word: "
          "<stress pos=\"1\">на дому</stress>"}},
        {"a proclitic joins the marked word", {}, "на <stress pos=\"1\">дому</stress>", "{ [~на+_до+му](..)2 }", {}},
        {"ё over the dictionary", {}, "Ёлка", "{ [ё+лка](..)2 }", {}},
        {"ё restored from е", {}, "Елка", "{ [ё+лка](..)2 }", {}},
        {"a single vowel", {}, "Сон", "{ [со+н](..)2 }", {}},
        {"no vowel, silently", {}, "Вздр", "{ [вздр](..)2 }", {}},
        {"context dictionary", {}, "На замок", "{ [~на+_замо+к](..)2 }", {}},
        {"out of its context the word table", {}, "Замок", "{ [за+мок](..)2 }", {}},
        {"user dictionary over the word table", {}, "Молоко", "{ [моло+ко](..)2 }", {}},
        {"stem and ending over the word table", {}, "Книгами", "{ [кни+гами](..)2 }", {}},
        {"word table", {}, "Привет", "{ [приве+т](..)2 }", {}},
        {"the same with morphology", {"--morph"}, "На замок, кот.", "{ [~на+_замо+к](=)4 [ко+т](.)2 }", {}},
    };
    expectWords(cases);
}

// Words no dictionary knows: the suffix rules, each with its warning.
TEST(PhoneticSyntagmasThroughTheTool, RussianWordsNoDictionaryKnowsGetTheSuffixRules)
{
    const PhoneticCase cases[] = {
        {"еньк, ция, ость and чик", {}, "Маленький революция радость радостью мальчика",
         "{ [ма+ленький револю+ция ра+дость ра+достью ма+льчика](..)2 }",
         {about(kMissing, "маленький"), about(kMissing, "революция"), about(kMissing, "радость"),
          about(kMissing, "радостью"), about(kMissing, "мальчика")}},
        {"stressed suffix, suffix without a vowel, final о, ическ and тельн", {},
         "Туризм комплекс метро исторический удивительный",
         "{ [тури+зм ко+мплекс метро+ истори+ческий удиви+тельный](..)2 }",
         {about(kMissing, "туризм"), about(kMissing, "комплекс"),
          "[WRN][WordStressPlacement] Suffix of 'комплекс' word was found in suffix dictionary, but it doesn't "
          "contain vowel.",
          about(kMissing, "метро"), about(kMissing, "исторический"), about(kMissing, "удивительный")}},
    };
    expectWords(cases);
}

TEST(PhoneticSyntagmasThroughTheTool, BelarusianStress)
{
    const PhoneticCase cases[] = {
        {"о over the dictionary", {"--lang", "be"}, "Школа", "{ [шко+ла](..)2 }", {}},
        {"markup over о", {"--lang", "be"}, "<stress pos=\"4\">школа</stress>", "{ [школа+](..)2 }", {}},
        {"a single vowel", {"--lang", "be"}, "Дзень", "{ [дзе+нь](..)2 }", {}},
        {"user dictionary", {"--lang", "be"}, "Хата", "{ [ха+та](..)2 }", {}},
        {"word table", {"--lang", "be"}, "Ідзе", "{ [ідзе+](..)2 }", {}},
        {"the second vowel, without suffix rules", {"--lang", "be"}, "Сястра маленькі",
         "{ [сястра+ мале+нькі](..)2 }",
         {about(kMissing, "сястра"), about(kNoHeuristics, "сястра"), about(kMissing, "маленькі"),
          about(kNoHeuristics, "маленькі")}},
        {"no pronunciation rewriting", {"--lang", "be"}, "Солнце", "{ [со+лнце](..)2 }", {}},
        {"with morphology", {"--lang", "be", "--morph"}, "Мова, школа.", "{ [мо+ва](=)4 [шко+ла](.)2 }", {}},
    };
    expectWords(cases);
}

// One word per group carries its main stress; the clitic rules decide which.
TEST(PhoneticSyntagmasThroughTheTool, EachAccentGroupHasOnePrimaryWord)
{
    const PhoneticCase cases[] = {
        {"enclitic and не было", {}, "Он же не было", "{ [о+н_~же+ не+_~было+](..)2 }", {about(kMissing, "было")}},
        {"the moved conjunction leans on its word", {"--morph"}, "Он пришёл и, конечно, ушёл.",
         "{ [о+н пришё+л](=)4 [~и+_коне+чно](=)4 [ушё+л](.)2 }", {}},
        {"after the predicate cut", {"--morph"}, "Мой кот идёт домой.", "{ [мо+й ко+т](,.)4 [идё+т домо+й](.)2 }", {}},
    };
    expectWords(cases);
}

// Words are rewritten as they are said, from the pronunciation dictionary
// or else by the spelling rules, and the stress stays on the same vowel.
TEST(PhoneticSyntagmasThroughTheTool, RussianPronunciationKeepsTheStressedVowel)
{
    const PhoneticCase cases[] = {
        {"dictionary: whole words and a pattern inside a word", {}, "Что его всего солнце",
         "{ [што+ ево+ фсево+ со+нце](..)2 }", {about(kMissing, "его"), about(kMissing, "всего")}},
        {"the dictionary's stress over the word's", {}, "<stress pos=\"0\">его</stress>", "{ [ево+](..)2 }", {}},
        {"ого and его endings, except строго", {}, "Красного дорогого строго счастливого синего",
         "{ [кра+сново дорого+во стро+го счастли+вово си+нево](..)2 }", {}},
        {"тся, ться, дцать, вств, and дск before the stress", {}, "Учится учиться двадцать здравствуй городской",
         "{ [у+читса у+чится два+ццать здра+ствуй гороцко+й](..)2 }", {}},
    };
    expectWords(cases);
}

} // namespace
