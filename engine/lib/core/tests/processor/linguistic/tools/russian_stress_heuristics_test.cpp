/*
 * Checks RussianStressHeuristics::find, which picks the stressed letter of a Russian word from its
 * suffixes and vowels. Without a suffix dictionary, built-in rules decide. With one, the
 * dictionary's suffixes are tried before those rules. Each result is printed as the word with '+'
 * after the stressed letter, and warnings are read from the 'Heuristics' log entity.
 */
#include <base/log/log.h>
#include <core/processor/linguistic/tools/russian_stress_heuristics.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core_test/logged_texts.h>
#include <core_test/resource_fixture.h>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

const char* const kSuffixDict = "dictionaries\\stress_ru\\stressed_suffix_dict.txt";

// Expectations are the word with "+" after its stressed letter.
struct Case
{
    const char* word;
    const char* stressed;
};

class RussianStressHeuristicsTest : public test::ResourceFixture
{
protected:
    // Inserts '+' after the code point at the stress index. Index 1 in 'маленький' gives
    // 'ма+ленький'. Counting code points rather than bytes keeps Cyrillic letters whole, and with
    // no stress the word comes back unchanged.
    std::string stressed(const RussianStressHeuristics& heuristics, const char* word)
    {
        const IndexPosition stress = heuristics.find(text(word));
        std::u32string letters = text(word).toCodePoints();
        if (stress.isSet())
            letters.insert(stress.getPosition() + 1, 1, U'+');
        String out(env.allocator);
        for (const char32_t letter : letters)
            out += static_cast<CodePoint>(letter);
        return out.c_str();
    }

    void expectStress(const RussianStressHeuristics& heuristics, const std::vector<Case>& cases)
    {
        for (const Case& c : cases)
            EXPECT_EQ(stressed(heuristics, c.word), c.stressed) << c.word;
    }

    // The log handed to the heuristics; its entity name is what the warning checks filter on.
    EntityLog log{env.allocator, "Heuristics"};
};

TEST_F(RussianStressHeuristicsTest, BuiltInSuffixRules)
{
    // With a null dictionary pointer, only the built-in rules are used.
    const RussianStressHeuristics heuristics(boost::shared_ptr<SimpleDictionary>(), log);
    expectStress(heuristics, {
        // The vowel before еньк, тельн, ция; the first one wins.
        {"маленький", "ма+ленький"},
        {"революция", "револю+ция"},
        {"учительница", "учи+тельница"},
        {"тельняшка", "те+льняшка"},
        {"практический", "практи+ческий"},
        {"молоко", "молоко+"},
        // ость, чик, щик followed by an ending with a vowel: one vowel further left.
        {"радость", "ра+дость"},
        {"радостью", "ра+достью"},
        {"мальчика", "ма+льчика"},
        {"ящика", "я+щика"},
        {"щика", "щика+"},
        {"мальчик", "ма+льчик"},
        // Otherwise the penultimate vowel.
        {"книгами", "книга+ми"},
        {"девушка", "деву+шка"},
    });
    EXPECT_TRUE(test::loggedTexts(env.listener, SEVERITY_WARNING, "Heuristics").empty());
}

TEST_F(RussianStressHeuristicsTest, StressedSuffixDictionaryComesFirst)
{
    db.blob(kSuffixDict, "ист\nств\nость\n");
    const boost::shared_ptr<SimpleDictionary> suffixes(make<SimpleDictionary>("StressedSuffixDict", {{"path", kSuffixDict}}).release());
    const RussianStressHeuristics heuristics(suffixes, log);
    // Dictionary suffixes put the stress on their own vowel. 'ист' in 'артист' gives 'арти+ст',
    // and 'ость' in 'радость' gives 'радо+сть'. 'радостью' and 'маленький' keep their built-in
    // results.
    expectStress(heuristics, {
        {"артист", "арти+ст"},
        {"радостью", "ра+достью"},
        {"радость", "радо+сть"},
        {"маленький", "ма+ленький"},
    });
    EXPECT_TRUE(test::loggedTexts(env.listener, SEVERITY_WARNING, "Heuristics").empty());
    // A suffix without a vowel gives no stress: the other rules decide.
    expectStress(heuristics, {{"богатств", "бо+гатств"}});
    // 'ств' holds no vowel, so the penultimate-vowel rule gives 'бо+гатств', and exactly one
    // warning names the word.
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_WARNING, "Heuristics"),
              std::vector<std::string>{"Suffix of 'богатств' word was found in suffix dictionary, but it doesn't contain vowel."});
}

} // namespace
