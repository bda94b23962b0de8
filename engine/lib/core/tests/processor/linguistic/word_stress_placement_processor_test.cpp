/*
 * Tests the stress-placement processor against a fixture-built set of stress dictionaries: text
 * blobs and database tables read by leaf dictionaries, which are then combined by aggregators
 * under fixed names. Russian and Belarusian processors are made from those names, and each case
 * compares the processor output and the warnings of that run with the expected ones. The cases
 * cover the order in which spelling rules, the context dictionary, the isolated dictionaries, the
 * heuristics and the second-vowel fallback are tried. They also cover stress markup, words outside
 * syntagmas, and construction failures when a parameter names a resource that is missing, is of
 * the wrong class, or names an unknown language.
 */
#include <core/processor/linguistic/word_stress_placement_processor.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core/resource/resource/dictionary/stress/aggregator/full_stress_aggregator.h>
#include <core/resource/resource/dictionary/stress/aggregator/isolated_stress_aggregator.h>
#include <core/resource/resource/dictionary/stress/context_stress_dictionary.h>
#include <core/resource/resource/dictionary/stress/old_format_stress_dictionary.h>
#include <core/resource/resource/dictionary/stress/simple_stress_db_dictionary.h>
#include <core/resource/resource/dictionary/stress/simple_stress_dictionary.h>
#include <core_test/failure.h>
#include <core_test/logged_texts.h>

#include "linguistic_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// Entity name given to every processor; each expected warning starts with it and ": ".
const char* const kName = "WordStressPlacement";
// The same string is both the blob key written to db and the "path" parameter of a dictionary,
// which is how that dictionary finds its text.
const char* const kUserDict = "dictionaries\\stress_ru\\user_isolated_word_dict.txt";
const char* const kContextDict = "dictionaries\\stress_ru\\user_context_dict.txt";
const char* const kSuffixDict = "dictionaries\\stress_ru\\stressed_suffix_dict.txt";

// Phonemic words are written "~до+м": "+" follows the stressed letter.
struct Case
{
    const char* input;
    const char* output;
    std::vector<std::string> warnings;
};

// For example, missing("хата") gives "WordStressPlacement: The 'хата' word is missing in stress
// dictionaries and stress can't be found by strict rules.", the warning every dictionary miss
// logs.
std::string missing(const char* word)
{
    return std::string(kName) + ": The '" + word + "' word is missing in stress dictionaries and stress can't be found by strict rules.";
}

// Expected only for Belarusian words, where no heuristic stress rule exists and the second vowel
// is used.
std::string noHeuristics(const char* word)
{
    return std::string(kName) + ": There are no heuristics stress rules for '" + word + "' word.";
}

// The stress dictionaries of both languages under the names the pipeline
// gives them (the Belarusian ones prefixed), each knowing a few words.
class WordStressPlacementTest : public test::LinguisticFixture
{
protected:
    // Data goes into db first, then the leaf dictionaries that read it, then the aggregators, each
    // of whose parameters names a resource added above it.
    WordStressPlacementTest()
    {
        // The user dictionary stresses замок on its first vowel and the context dictionary on its
        // second after "на", so one word gives two results depending on its neighbour; ист and ств
        // are the stressed suffixes.
        db.blob(kUserDict, "за+мок\n").blob(kContextDict, "(на) замо+к\n").blob(kSuffixDict, "ист\nств\n");
        db.stressWord("BrenzikStressWord", "замок", 4)
            .stressWord("BrenzikStressWord", "молоко", 5)
            .stressWord("BrenzikStressWord", "ёлка", 3);
        // The base "книг" and the ending "ами" are kept in separate tables, and the stressed form
        // of "книгами" is found by joining them.
        db.stressWord("OldStressBase", "книг", 2).value("OldStressEnding", "Value", "ами");
        db.stressWord("BNCorpusStressWord", "зямля", 4);
        addResource<SimpleStressDbDictionary>("BaseStressDict", {{"table", "BrenzikStressWord"}});
        addResource<OldFormatStressDictionary>("OldFormatStressDict",
                                               {{"baseTable", "OldStressBase"}, {"endingsTable", "OldStressEnding"}});
        addResource<SimpleStressDictionary>("UserIsolatedWordStressDict", {{"path", kUserDict}});
        addResource<ContextStressDictionary>("ContextStressDict", {{"path", kContextDict}});
        // The Russian isolated aggregator joins the base, old-format and user dictionaries; in the
        // cases the user entry за+мок wins over the base table's замок.
        addResource<IsolatedStressWordDictionaryAggregator>("IsolatedStressDictAggregator",
                                                            {{"baseStressDict", "BaseStressDict"},
                                                             {"oldFormatStressDict", "OldFormatStressDict"},
                                                             {"userStressDict", "UserIsolatedWordStressDict"}});
        // Puts the context dictionary beside the isolated aggregator, so a word is looked up with
        // its syntagma neighbours as well as alone.
        addResource<FullStressDictionaryAggregator>("FullStressDictAggregator",
                                                    {{"IsolatedStressDictAggregator", "IsolatedStressDictAggregator"},
                                                     {"ContextStressDict", "ContextStressDict"}});
        addResource<SimpleDictionary>("StressedSuffixDict", {{"path", kSuffixDict}});
        addResource<SimpleStressDbDictionary>("BeBaseStressDict", {{"table", "BNCorpusStressWord"}});
        // The Belarusian aggregator has only a base table and no context dictionary.
        addResource<IsolatedStressWordDictionaryAggregator>("BeIsolatedStressDictAggregator", {{"baseStressDict", "BeBaseStressDict"}});
        addResource<FullStressDictionaryAggregator>("BeFullStressDictAggregator",
                                                    {{"IsolatedStressDictAggregator", "BeIsolatedStressDictAggregator"}});
    }

    std::unique_ptr<WordStressPlacementProcessor> russian()
    {
        return makeProcessor<WordStressPlacementProcessor>(
            {{"TtsLang", "ru"}, {"FullStressDictAggregator", "FullStressDictAggregator"}, {"StressedSuffixDict", "StressedSuffixDict"}},
            kName);
    }

    // Shares the Russian suffix dictionary, but Belarusian words in the cases never reach it.
    std::unique_ptr<WordStressPlacementProcessor> belarusian()
    {
        return makeProcessor<WordStressPlacementProcessor>(
            {{"TtsLang", "be"}, {"FullStressDictAggregator", "BeFullStressDictAggregator"}, {"StressedSuffixDict", "StressedSuffixDict"}},
            kName);
    }

    // Each case runs on the same processor, and caseWarnings holds only the warnings of that run,
    // so the warnings of one case do not carry over to the next.
    void expectStress(WordStressPlacementProcessor& processor, const std::vector<Case>& cases)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.input);
            EXPECT_EQ(run(processor, c.input), expected(c.output));
            EXPECT_EQ(caseWarnings, c.warnings);
        }
    }
};

// Spelling rules run before any dictionary lookup and log nothing: one vowel, a written ё, no
// vowel at all, and in Belarusian о or ё.
TEST_F(WordStressPlacementTest, RulesWithoutDictionaryComeFirst)
{
    expectStress(*russian(), {
        // A written ё wins over the dictionary, which knows ёлка otherwise.
        {"[SY @0 ёлка SY]", "[SY @0 ~ё+лка SY]", {}},
        {"[SY @0 дом SY]", "[SY @0 ~до+м SY]", {}},
        // No vowel: no stress, silently.
        {"[SY @0 вздр SY]", "[SY @0 ~вздр SY]", {}},
        // Russian о is no rule: молоко comes from the dictionary.
        {"[SY @0 молоко SY]", "[SY @0 ~молоко+ SY]", {}},
    });
    // Neither Belarusian word is in BNCorpusStressWord, yet both are stressed on о or ё with no
    // warning.
    expectStress(*belarusian(), {
        {"[SY @0 горад SY]", "[SY @0 ~го+рад SY]", {}},
        {"[SY @0 сёстры SY]", "[SY @0 ~сё+стры SY]", {}},
    });
}

// "на" is stressed by the one-vowel rule, and "замок" next to it matches the context entry "(на)
// замо+к".
TEST_F(WordStressPlacementTest, DictionariesSeeTheWordsOfTheSyntagmaAsContext)
{
    expectStress(*russian(), {
        // The context dictionary first, then the user, old-format and base ones.
        {"[SY @0 на @1 замок SY]", "[SY @0 ~на+ @1 ~замо+к SY]", {}},
        {"[SY @0 замок SY]", "[SY @0 ~за+мок SY]", {}},
        {"[SY @0 книгами SY]", "[SY @0 ~кни+гами SY]", {}},
        // The context ends with the syntagma.
        {"[SY @0 на SY] [SY @1 замок SY]", "[SY @0 ~на+ SY] [SY @1 ~за+мок SY]", {}},
    });
    // зямля is found only through BeFullStressDictAggregator, BeIsolatedStressDictAggregator and
    // BeBaseStressDict in turn.
    expectStress(*belarusian(), {{"[SY @0 зямля SY]", "[SY @0 ~зямля+ SY]", {}}});
}

// A miss in every dictionary logs missing() before the heuristics run: маленький gets ма+ленький
// and радостью gets ра+достью.
TEST_F(WordStressPlacementTest, UnknownWordsFallBackToHeuristicsAndTheSecondVowel)
{
    expectStress(*russian(), {
        {"[SY @0 маленький @1 радостью SY]",
         "[SY @0 ~ма+ленький @1 ~ра+достью SY]",
         {missing("маленький"), missing("радостью")}},
        // The stressed-suffix dictionary: ист is stressed on its и.
        {"[SY @0 артист SY]", "[SY @0 ~арти+ст SY]", {missing("артист")}},
    });
    // Belarusian has no heuristics: the second vowel.
    expectStress(*belarusian(), {
        {"[SY @0 хата SY]", "[SY @0 ~хата+ SY]", {missing("хата"), noHeuristics("хата")}},
    });
}

// With no parameters the processor has no dictionaries and no suffix list, so книгами becomes
// книга+ми and артист becomes а+ртист, while дом still goes through the one-vowel rule without a
// warning.
TEST_F(WordStressPlacementTest, MissingResourcesSkipTheirSteps)
{
    const auto bare = makeProcessor<WordStressPlacementProcessor>({}, kName);
    expectStress(*bare, {
        // Neither the dictionaries nor ист: the built-in heuristics alone.
        {"[SY @0 книгами @1 артист SY]",
         "[SY @0 ~книга+ми @1 ~а+ртист SY]",
         {missing("книгами"), missing("артист")}},
        {"[SY @0 дом SY]", "[SY @0 ~до+м SY]", {}},
    });
}

// The number in the stress tag counts letters from zero: 1 on мука marks у, and 3 on ёлка marks а,
// overriding its ё. A consonant or an out-of-range index logs a warning and falls back to the
// dictionary path.
TEST_F(WordStressPlacementTest, ValidMarkupStressWinsAndInvalidMarkupFallsBack)
{
    // The message rebuilds the tag with both words inside it; it is logged once for each word of
    // the span, before and after the miss for мука.
    const std::string wrongScope =
        std::string(kName) + ": Wrong tag format. Stress tag scope must have only one word: <stress pos=\"1\">мука дом</stress>";
    expectStress(*russian(), {
        {"[SY <stress>(1) @0 мука </stress> SY]", "[SY <stress>(1) @0 ~му+ка </stress> SY]", {}},
        {"[SY <stress>(3) @0 ёлка </stress> SY]", "[SY <stress>(3) @0 ~ёлка+ </stress> SY]", {}},
        {"[SY <stress>(0) @0 мука </stress> SY]",
         "[SY <stress>(0) @0 ~му+ка </stress> SY]",
         {std::string(kName) + ": Consonant letter 'м' is stressed in word: 'мука'.", missing("мука")}},
        {"[SY <stress>(9) @0 мука </stress> SY]",
         "[SY <stress>(9) @0 ~му+ка </stress> SY]",
         {std::string(kName) + ": Stress is outside of word length: the '9' pos for 'мука' word.", missing("мука")}},
        {"[SY <stress>(1) @0 мука @1 дом </stress> SY]",
         "[SY <stress>(1) @0 ~му+ка @1 ~до+м </stress> SY]",
         {wrongScope, missing("мука"), wrongScope}},
        // Markup outside the syntagma is not the word's.
        {"<stress>(0) [SY @0 мука SY] </stress>", "<stress>(0) [SY @0 ~му+ка SY] </stress>", {missing("мука")}},
        // An empty span before the word does not cover it.
        {"[SY <stress>(0) </stress> @0 дом SY]", "[SY <stress>(0) </stress> @0 ~до+м SY]", {}},
    });
}

// A non-numeric position is logged at error severity, not as a case warning, and the word still
// gets its default stress.
TEST_F(WordStressPlacementTest, MarkupWithoutPositionIsAnError)
{
    const auto processor = russian();
    EXPECT_EQ(run(*processor, "[SY <stress>(*) @0 дом </stress> SY]"), expected("[SY <stress>(*) @0 ~до+м </stress> SY]"));
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_ERROR, kName),
              std::vector<std::string>{"Stress tag has not numeric value: <stress pos=\"*\">дом</stress>"});
}

// Words outside any syntagma keep their plain form and produce one summary warning. An empty
// syntagma, an unclosed "[SY" and an empty input produce none.
TEST_F(WordStressPlacementTest, WordsOutsideSyntagmasStayWords)
{
    expectStress(*russian(), {
        {"@0 дом [SY @1 кот SY] @2 сад",
         "@0 дом [SY @1 ~ко+т SY] @2 сад",
         {std::string(kName) + ": Not all words were stressed."}},
        {"[SY SY] [SY @0 кот SY] [SY", "[SY SY] [SY @0 ~ко+т SY] [SY", {}},
        {"", "", {}},
    });
}

// test::failureOf returns the text of the assertion that failed. The aggregator parameter naming a
// plain SimpleDictionary fails a null check, and an unknown resource name or language fails its
// own assertion.
TEST_F(WordStressPlacementTest, ResourcesMustHaveTheirClasses)
{
    EXPECT_EQ(test::failureOf([&] {
                  makeProcessor<WordStressPlacementProcessor>({{"FullStressDictAggregator", "StressedSuffixDict"}});
              }),
              "ret != NULL");
    EXPECT_EQ(test::failureOf([&] { makeProcessor<WordStressPlacementProcessor>({{"StressedSuffixDict", "NoSuchDict"}}); }),
              "ret && \"Can't find resource.\"");
    EXPECT_EQ(test::failureOf([&] { makeProcessor<WordStressPlacementProcessor>({{"TtsLang", "xx"}}); }), "isOk");
}

} // namespace
