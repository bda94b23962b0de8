/*
 * Checks the name tables of the engine's enumerations. For each enumeration, iterating from
 * first() to end() must visit the expected name and value pairs in order, end() must equal the
 * given value, and each name must read back through fromString. Most expectations are built by
 * numbered(), and the Phoneme case joins several numbered parts whose values are not in table
 * order. A last test covers unknown names, both the asserting lookup and the one that reports
 * through isOk and returns the end value.
 */
#include <base/enum.h>
#include <base_test/engine_environment.h>
#include <core/data/action_type.h>
#include <core/data/data/phoneme.h>
#include <core/data/data/word_form_enums.h>
#include <core/data/token_fields.h>
#include <core/data/token_type.h>
#include <core/processor/processor_type.h>
#include <core/resource/resource_type.h>
#include <core_test/failure.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace tts::engine;

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Fixture with the helpers shared by the table tests; env is built afresh for each test.
class EnumerationTablesTest : public ::testing::Test
{
protected:
    // Iterating E from first() to end() visits exactly `expected`, in order;
    // every name reads back to its value, and the end value is `endValue`.
    template <typename E>
    void expectTable(const char* enumName, const Entries& expected, int endValue)
    {
        // Names the enumeration in every failure message below, since a single test checks several
        // tables.
        SCOPED_TRACE(enumName);
        Entries visited;
        // The loop ends only when next() yields end(), so it follows the table's own order, which
        // need not be value order, as the Phoneme test shows.
        for (E v = enumeration::first<E>(); v != enumeration::end<E>(); v = enumeration::next(v))
        {
            visited.emplace_back(enumeration::toString(v), v);
            // A table whose next() never reaches end() would otherwise loop forever; once one
            // entry too many is seen, the assertion returns from this helper.
            ASSERT_LE(visited.size(), expected.size()) << "iteration does not stop";
        }
        // Comparing whole vectors checks names, values, count and order in one step.
        EXPECT_EQ(visited, expected);
        EXPECT_EQ(enumeration::end<E>(), endValue);
        // The single-argument fromString is the asserting lookup, so a name that does not read
        // back fails the test.
        for (const auto& entry : expected)
            EXPECT_EQ(enumeration::fromString<E>(entry.first.c_str()), entry.second) << entry.first;
    }

    // Pairs name, value for names whose values count up from `firstValue`.
    static Entries numbered(int firstValue, const std::vector<std::string>& names)
    {
        Entries entries;
        // For example, numbered(1, {"Text", "Position"}) gives Text 1 and Position 2.
        for (const std::string& name : names)
            entries.emplace_back(name, firstValue++);
        return entries;
    }

    test::EngineEnvironment env;
};

TEST_F(EnumerationTablesTest, TokenProcessorResourceAndActionTypes)
{
    // TokenType counts from 1: its 32 names take 1 to 32 and end is 33, while the other three
    // tables here count from 0.
    expectTable<TokenType>("TokenType",
                           numbered(1, {"Text", "Position", "Fragment", "UnitStart", "UnitEnd", "Word", "WordStart", "WordEnd",
                                        "PunctuationMark", "PhonemicWord", "AccentGroupStart", "AccentGroupEnd", "SyllableStart",
                                        "SyllableEnd", "SyntagmaStart", "SyntagmaEnd", "PhraseStart", "PhraseEnd", "Lab", "Phoneme",
                                        "Speech", "AgLmTagStart", "AgLmTagEnd", "OrigLmTagStart", "OrigLmTagEnd", "ReplLmTagStart",
                                        "ReplLmTagEnd", "StressLmTagStart", "StressLmTagEnd", "SyntLmTag", "SubLmTagStart",
                                        "SubLmTagEnd"}),
                           33);
    // 35 names take 0 to 34, so end is 35.
    expectTable<ProcessorType>(
        "ProcessorType",
        numbered(0, {"Initial", "Final", "TextToFragmentConversion", "PositionPlacement", "SubLmTagProcessing", "TagExtraction",
                     "CharacterNormalization", "IntegerNumberExtraction", "LatinWordExtraction", "WordDetermination",
                     "YoLetterPlacement", "PunctuationMarkDetermination", "FragmentRemoving", "TextUnitDeclining",
                     "TextUnitRemoving", "AccentGroupBaseDetermination", "AccentGroupManualDetermination", "LabGeneration",
                     "MorphologicalAnalysis", "PhraseDetermination", "SyntagmaDetermination", "SyntagmaBaseDetermination",
                     "SyntagmaManualDetermination", "SyntagmaAutoDetermination", "PunctuationMarkRemoving",
                     "WordStressPlacement", "AccentGroupStressPlacement", "PronunciationNormalization",
                     "LetterToPhonemeConversionRu", "LetterToPhonemeConversionBe", "Syllabification", "PhonemeReplacement",
                     "PhonemeToAllophoneConversion", "LabToSpeech", "AbbreviationExpansion"}),
        35);
    // These are the sixteen names of the ResourceType table, with end equal to RT_COUNT, 16.
    expectTable<ResourceType>("ResourceType",
                              numbered(0, {"SimpleDictionary", "KeyValueDictionary", "PhraseDictionary", "YoDictionary",
                                           "SimpleStressDictionary", "SimpleStressDbDictionary", "ContextStressDictionary",
                                           "OldFormatStressDictionary", "IsolatedStressDictionary", "FullStressDictionary",
                                           "StressPairDictionary", "WordFormsDictionary", "Morphology", "MultiphoneRules",
                                           "Voice", "AbbreviationDictionary"}),
                              16);
    expectTable<ActionType>("ActionType", numbered(0, {"AddAfter", "Remove"}), 2);
}

TEST_F(EnumerationTablesTest, TokenFieldEnumerations)
{
    // Several of these tables open with "*", whose value is 1 where the table counts from 1 and 0
    // otherwise.
    expectTable<SymbolCategory>(
        "SymbolCategory",
        numbered(1, {"*", "TargetLangLetter", "EnglishLetter", "Number", "Stop", "Whitespace", "SpecialSign"}), 8);
    // Eleven names from 1 give end 12; the names are punctuation text and are compared exactly.
    expectTable<PunctuationMarkCategory>(
        "PunctuationMarkCategory", numbered(1, {"*", ".", "?", "!", "...", ":", ";", ",", "-", "(", ")"}), 12);
    expectTable<UnitCategory>("UnitCategory", numbered(1, {"*", "Numeral", "OrdinalNumeral", "RomanNumeral"}), 5);
    expectTable<LetterCase>("LetterCase", numbered(0, {"*", "Lower", "Upper", "StartsWithCapital"}), 4);
    // The names "1" to "4" carry the values 1 to 4 because "*" takes 0.
    expectTable<ContourType>("ContourType", numbered(0, {"*", "1", "2", "3", "4"}), 5);
    // Nineteen names take 0 to 18, so end is 19.
    expectTable<PauseType>("PauseType",
                           numbered(0, {"*", "(..)", "(.)", "(-.)", "(:)", "(;)", "(,.)", "(,)", "(-,)", "(-)", "(,,)", "(=)",
                                        "(,-,)", "(?)", "(?.)", "(!)", "(!.)", "(w)", "(ag)"}),
                           19);
}

TEST_F(EnumerationTablesTest, WordFormAttributeEnumerations)
{
    // Names are compared character for character, so each table's spelling must appear exactly as
    // it is written here.
    expectTable<PartOfSpeech>("PartOfSpeech",
                              numbered(0, {"*", "noun", "adjective", "pronoun", "verb", "participle", "adverbialParticiple",
                                           "numeral", "adverb", "preposition", "conjunction", "interjection", "particle"}),
                              13);
    expectTable<Case>("Case",
                      numbered(0, {"*", "nominative", "genitive", "dative", "accusative", "instrumental", "prepositional",
                                   "vocative"}),
                      8);
    expectTable<Gender>("Gender", numbered(0, {"*", "masculine", "feminine", "neuter", "common"}), 5);
    expectTable<Animacy>("Animacy", numbered(0, {"*", "animated", "inanimated"}), 3);
    expectTable<Number>("Number", numbered(0, {"*", "singular", "plural"}), 3);
    expectTable<Aspect>("Aspect", numbered(0, {"*", "perfective", "imperfective"}), 3);
    expectTable<Transitivity>("Transitivity", numbered(0, {"*", "transitive", "intransitive"}), 3);
    expectTable<Voice>("Voice", numbered(0, {"*", "active", "passive"}), 3);
    expectTable<Tense>("Tense", numbered(0, {"*", "past", "present", "future"}), 4);
    expectTable<Mood>("Mood", numbered(0, {"*", "indicative", "imperative", "conditional", "conjunctive"}), 5);
    expectTable<Person>("Person", numbered(0, {"*", "first", "second", "third", "impersonal"}), 5);
    expectTable<Variability>("Variability", numbered(0, {"*", "variable", "notVariable"}), 3);
    expectTable<ComparisionDegree>("ComparisionDegree", numbered(0, {"*", "comparative", "superlative"}), 3);
    expectTable<ProperName>("ProperName", numbered(0, {"*", "name", "surname", "patronymic"}), 4);
    expectTable<AdjectiveCategory>("AdjectiveCategory", numbered(0, {"*", "qualitative", "relative", "posesssive"}), 4);
    expectTable<AdverbType>("AdverbType", numbered(0, {"*", "interrogative", "relative"}), 3);
    expectTable<Shortness>("Shortness", numbered(0, {"*", "full", "short"}), 3);
    expectTable<NumeralCategory>("NumeralCategory", numbered(0, {"*", "cardinal", "ordinal", "collective"}), 4);
    // Three entries, yet the end value is 4.
    expectTable<Infinitive>("Infinitive", numbered(0, {"*", "infinitive", "notInfinitive"}), 4);
    expectTable<PronounPartOfSpeechCategory>("PronounPartOfSpeechCategory",
                                             numbered(0, {"*", "noun", "adjective", "adverb"}), 4);
}

TEST_F(EnumerationTablesTest, PhonemeNamesListReducedVowelsAfterU)
{
    // Values do not follow table order: the vowels hold 0 to 11, the next three names 44 to 46,
    // the consonants 12 to 43 and the rest 47 to 57.
    Entries expected = numbered(0, {"*", "aa", "ii", "oo", "uu", "yy", "ee", "a", "e", "i", "y", "u"});
    const Entries reduced = numbered(44, {"ae", "ay", "ur"});
    const Entries consonants = numbered(12, {"p", "pp", "b", "bb", "t", "d", "k", "kk", "g", "gg", "c", "ch", "f", "ff", "v",
                                             "vv", "s", "ss", "z", "zz", "sh", "zh", "h", "hh", "m", "mm", "n", "nn", "l", "ll",
                                             "r", "j"});
    const Entries rest = numbered(47, {"tt", "dd", "sch", "rr", "dz", "dzz", "dj", "w", "cc", "pau", "ssil"});
    // Appends the parts in the order iteration must visit them, which gives 58 entries and end 58.
    for (const Entries* part : {&reduced, &consonants, &rest})
        expected.insert(expected.end(), part->begin(), part->end());
    expectTable<Phoneme>("Phoneme", expected, 58);
}

// Unknown names: the asserting lookup fails "isOk"; the tolerant one returns
// the end value, which callers replace by their default.
TEST_F(EnumerationTablesTest, UnknownNamesFailOrGiveTheEndValue)
{
    // failureOf yields a string naming what failed, here "isOk" for the single-argument lookup.
    EXPECT_EQ(test::failureOf([] { enumeration::fromString<TokenType>("text"); }), "isOk");
    // "..." is a PunctuationMarkCategory name, but each table is looked up on its own, so "(...)"
    // is unknown as a PauseType.
    EXPECT_EQ(test::failureOf([] { enumeration::fromString<PauseType>("(...)"); }), "isOk");

    // Lambdas without captures convert to the plain function pointer lookUp, so all the cases fit
    // in one array.
    struct Case
    {
        const char* what;
        int (*lookUp)(bool& isOk);
        int endValue;
    };
    // Each name is close to a real one: the case differs for "text", "Infinitive" and "AA", "7"
    // lies beyond ContourType's "4", and "numeral" is a PartOfSpeech name but not a UnitCategory
    // one. The expected results 33, 5, 5, 4 and 58 are those tables' end values.
    const Case cases[] = {
        {"TokenType \"text\"", [](bool& isOk) -> int { return enumeration::fromString<TokenType>("text", isOk); }, 33},
        {"ContourType \"7\"", [](bool& isOk) -> int { return enumeration::fromString<ContourType>("7", isOk); }, 5},
        {"UnitCategory \"numeral\"", [](bool& isOk) -> int { return enumeration::fromString<UnitCategory>("numeral", isOk); }, 5},
        {"Infinitive \"Infinitive\"", [](bool& isOk) -> int { return enumeration::fromString<Infinitive>("Infinitive", isOk); }, 4},
        {"Phoneme \"AA\"", [](bool& isOk) -> int { return enumeration::fromString<Phoneme>("AA", isOk); }, 58},
    };
    for (const Case& c : cases)
    {
        // isOk starts true, so the check below shows that the lookup itself cleared it.
        bool isOk = true;
        EXPECT_EQ(c.lookUp(isOk), c.endValue) << c.what;
        EXPECT_FALSE(isOk) << c.what;
    }
}

} // namespace
