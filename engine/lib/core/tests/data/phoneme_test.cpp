/*
 * Checks the phoneme helpers against fixed tables. Each class predicate must be true for exactly
 * the listed enum values over every defined phoneme, and must assert on PH_UNDEFINED. The soft and
 * hard counterpart maps must send listed phonemes to their pairs and everything else to
 * PH_UNDEFINED, and Belarusian letters must map to base consonants. Failures are read as assertion
 * texts through test::failureOf, and logged errors through the environment's listener.
 */
#include <base/tts_lang.h>
#include <base_test/engine_environment.h>
#include <core/data/data/phoneme.h>
#include <core_test/failure.h>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace tts::engine;

namespace {

using Classifier = bool (*)(Phoneme);

// A classification function with the exact set of values it is true for.
struct ClassCase
{
    const char* name;
    Classifier classify;
    // Members are raw enum values, not names, so every row depends on the order of Phoneme;
    // renumbering the enumeration changes what each row means.
    std::set<int> members;
};

// Adds every value from first to last inclusive to `more` and returns it, so nested calls build
// unions: range(1, 11, range(44, 46)) holds 1 to 11 and 44 to 46, fourteen values. With first
// greater than last only `more` comes back.
std::set<int> range(int first, int last, std::set<int> more = {})
{
    for (int v = first; v <= last; ++v)
        more.insert(v);
    return more;
}

const ClassCase kClassCases[] = {
    {"isVowel", phoneme::isVowel, range(1, 11, range(44, 46))},
    {"isStressedVowel", phoneme::isStressedVowel, range(1, 6)},
    {"isConsonant", phoneme::isConsonant, range(12, 43, range(47, 55))},
    {"isSonantConsonant", phoneme::isSonantConsonant, {36, 38, 40, 42, 43}},
    {"isVoiced", phoneme::isVoiced, range(36, 43, {14, 15, 17, 20, 21, 26, 27, 30, 31, 33, 48, 50})},
    {"isFricative", phoneme::isFricative, range(24, 35, {49})},
    {"isAffricative", phoneme::isAffricative, {22, 23}},
    {"isSoftConsonant", phoneme::isSoftConsonant, range(47, 50, {13, 15, 19, 21, 23, 25, 27, 29, 31, 35, 37, 39, 41, 43})},
    {"isHardConsonant", phoneme::isHardConsonant, {12, 14, 16, 17, 18, 20, 22, 24, 26, 28, 30, 32, 33, 34, 36, 38, 40, 42}},
};

class PhonemeTest : public ::testing::Test
{
protected:
    test::EngineEnvironment env;
};

TEST_F(PhonemeTest, ClassesMatchTheirSetsForEveryDefinedPhoneme)
{
    // Starts at 1 and stops before PH_COUNT; PH_UNDEFINED is exercised by the next test. The
    // streamed text names the predicate and the phoneme, so a mismatch points at one table cell.
    for (const ClassCase& c : kClassCases)
        for (int v = 1; v < PH_COUNT; ++v)
            EXPECT_EQ(c.classify(static_cast<Phoneme>(v)), c.members.count(v) == 1)
                << c.name << "(" << enumeration::toString(static_cast<Phoneme>(v)) << ")";
}

TEST_F(PhonemeTest, ClassesOfUndefinedPhonemeFailTheirAssertion)
{
    for (const ClassCase& c : kClassCases)
    {
        // Cleared for each predicate so that the contains check below can only be satisfied by the
        // error this predicate logs, not by one left over from an earlier row.
        env.listener.messages.clear();
        EXPECT_EQ(test::failureOf([&c] { c.classify(PH_UNDEFINED); }), "phoneme != PH_UNDEFINED && \"Phoneme is undefined.\"")
            << c.name;
        EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "Phoneme is undefined.")) << c.name;
    }
}

// Checks `map` over every phoneme: the listed ones map as listed, all others
// to PH_UNDEFINED.
void expectMapping(Phoneme (*map)(Phoneme), const std::map<Phoneme, Phoneme>& expected)
{
    // Starts at 0, so value 0 is checked too; any phoneme absent from `expected` must map to
    // PH_UNDEFINED.
    for (int v = 0; v < PH_COUNT; ++v)
    {
        const Phoneme from = static_cast<Phoneme>(v);
        const auto i = expected.find(from);
        EXPECT_EQ(map(from), i == expected.end() ? PH_UNDEFINED : i->second) << enumeration::toString(from);
    }
}

TEST_F(PhonemeTest, SoftCounterpartsAreBelarusianOnly)
{
    // Only these thirteen pairs have a soft form. PH_T, PH_D and PH_R are absent here, although
    // the hard map below sends PH_TT, PH_DD and PH_RR to them.
    expectMapping([](Phoneme p) { return phoneme::getSoftConsonant(TL_BE, p); },
                  {{PH_P, PH_PP}, {PH_B, PH_BB}, {PH_K, PH_KK}, {PH_G, PH_GG}, {PH_C, PH_CC}, {PH_F, PH_FF}, {PH_V, PH_VV},
                   {PH_S, PH_SS}, {PH_Z, PH_ZZ}, {PH_H, PH_HH}, {PH_M, PH_MM}, {PH_N, PH_NN}, {PH_L, PH_LL}});

    // Any language other than Belarusian asserts, even for a phoneme that has a Belarusian soft
    // form.
    for (TtsLang language : {TL_RU, TL_EN})
        EXPECT_EQ(test::failureOf([language] { phoneme::getSoftConsonant(language, PH_P); }), "false && \"Unsupported lang.\"")
            << enumeration::toString(language);
}

TEST_F(PhonemeTest, HardCounterpartsOfSoftConsonants)
{
    // sch, ch, j and the Belarusian cc have none.
    expectMapping(phoneme::getHardConsonant,
                  {{PH_PP, PH_P}, {PH_BB, PH_B}, {PH_KK, PH_K}, {PH_GG, PH_G}, {PH_FF, PH_F}, {PH_VV, PH_V}, {PH_SS, PH_S},
                   {PH_ZZ, PH_Z}, {PH_HH, PH_H}, {PH_MM, PH_M}, {PH_NN, PH_N}, {PH_LL, PH_L}, {PH_TT, PH_T}, {PH_DD, PH_D},
                   {PH_RR, PH_R}});
}

TEST_F(PhonemeTest, BaseConsonantOfBelarusianLetters)
{
    const std::map<CodePoint, Phoneme> consonants = {
        {U'б', PH_B}, {U'в', PH_V}, {U'г', PH_G}, {U'д', PH_D}, {U'ж', PH_ZH}, {U'з', PH_Z}, {U'й', PH_J},
        {U'к', PH_K}, {U'л', PH_L}, {U'м', PH_M}, {U'н', PH_N}, {U'п', PH_P}, {U'р', PH_R}, {U'с', PH_S},
        {U'т', PH_T}, {U'ф', PH_F}, {U'х', PH_H}, {U'ц', PH_C}, {U'ч', PH_CH}, {U'ш', PH_SH}, {U'ў', PH_W},
    };
    // Walks every code point from а to ў, so vowels, the soft sign and every other letter in
    // between must give PH_UNDEFINED, not just the consonants in the map.
    for (CodePoint letter = U'а'; letter <= U'ў'; ++letter)
    {
        const auto i = consonants.find(letter);
        EXPECT_EQ(phoneme::getBaseConsonantPhoneme(TL_BE, letter), i == consonants.end() ? PH_UNDEFINED : i->second)
            << "U+" << std::hex << letter;
    }
    // Upper case and Latin letters are not looked up.
    EXPECT_EQ(phoneme::getBaseConsonantPhoneme(TL_BE, U'Б'), PH_UNDEFINED);
    EXPECT_EQ(phoneme::getBaseConsonantPhoneme(TL_BE, U'b'), PH_UNDEFINED);

    EXPECT_EQ(test::failureOf([] { phoneme::getBaseConsonantPhoneme(TL_RU, U'б'); }), "false && \"Unsupported lang.\"");
}

} // namespace
