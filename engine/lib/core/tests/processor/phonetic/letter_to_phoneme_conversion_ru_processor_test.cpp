/*
 * Tests that the Russian letter-to-phoneme converter turns each phonemic word of an accent group
 * into a WordStart, Phoneme and WordEnd run. The lists are built with PhoneticFixture, and the
 * results are read back in its bracketed phoneme notation. Most tests go through expectPhonemes,
 * which converts each case in a cleared list and fails on any warning. The other tests look at the
 * raw token text, the word-start texts and the warnings left for missing stress or unknown
 * letters. The last tests check that construction fails without a dictionary, and that the
 * converter created through the processor registry logs a begin and an end message.
 */
#include <core/processor/phonetic/letter_to_phoneme_conversion_ru_processor.h>
#include <core/processor/processor_rt.h>
#include <core/processor/processor_run_times.h>
#include <core_test/failure.h>
#include <core_test/token_text.h>

#include "phonetic_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

class LetterToPhonemeConversionRuTest : public test::PhoneticFixture
{
protected:
    // A new converter is built on each call, so all cases of one test share it while
    // expectConverted clears the list before each case.
    void expectPhonemes(const std::vector<test::PhonemeCase>& cases) { expectConverted(*converter(), cases); }
};

TEST_F(LetterToPhonemeConversionRuTest, ConvertsWordsOfTheGroupByTheirLetters)
{
    // Worked case "[!ду+б]": the final б is devoiced to p and the stressed у becomes uu;
    // unstressed vowels, such as the а of на and the о of дому, come out as a.
    expectPhonemes({
        {"[на !дому+]", "[n a | d a m uu]"},
        {"[!бульо+н]", "[b u ll j oo n]"},
        {"[!сдела+ть]", "[z dd e l aa tt]"},
        {"[!мя+гкий]", "[mm aa h kk i j]"},
        {"[!сча+стье]", "[sch aa ss tt j e]"},
        {"[!че+стный]", "[ch ee s n y j]"},
        {"[!ду+б]", "[d uu p]"},
        {"[!кро+вь]", "[k r oo ff]"},
        {"[!жи+знь]", "[zh yy z nn]"},
        {"[!телефо+н]", "[tt e ll e f oo n]"},
        {"[!ма+ма]", "[m aa m a]"},
        {"[!ко+т]", "[k oo t]"},
        {"[!те+кст]", "[tt ee k s t]"},
        {"[!ма+йка]", "[m aa j k a]"},
        {"[!ма+ма] [!ко+т]", "[m aa m a] [k oo t]"},
    });
}

TEST_F(LetterToPhonemeConversionRuTest, ConsonantsFollowTheLettersAfterThem)
{
    // Worked case "[к !до+му]": the preposition к is voiced to g by the д that begins the next
    // word.
    expectPhonemes({
        // Voicing, devoicing and softening by the next letter.
        {"[к !до+му]", "[g | d oo m u]"},
        {"[!про+сьба]", "[p r oo zz b a]"},
        {"[!гво+здь]", "[g v oo z tt]"},
        {"[!сне+г]", "[ss nn ee k]"},
        {"[!ба+нтик]", "[b aa nn tt i k]"},
        {"[!съе+л]", "[s j ee l]"},
        {"[!со+ль]", "[s oo ll]"},
        // A consonant before a softening vowel of the next word stays hard;
        // a final one is voiced by a vowel there.
        {"[!ду+б и]", "[d uu b | y]"},
        {"[в !ё+лке]", "[v | j oo l kk e]"},
        {"[с !ша+ром]", "[s | sh aa r a m]"},
        // Silent letters and merged clusters.
        {"[!по+здно]", "[p oo z n a]"},
        {"[!му+жчина]", "[m uu sch i n a]"},
        {"[!но+чь]", "[n oo ch]"},
    });
}

TEST_F(LetterToPhonemeConversionRuTest, VowelsGetTheirGlideAndQualityFromTheLetterBefore)
{
    // я at a word start or after a vowel gets a j before it, and и after ш or ц comes out as y or
    // yy.
    expectPhonemes({
        {"[!я+ма]", "[j aa m a]"},
        {"[!моя+]", "[m a j aa]"},
        {"[!чьи+]", "[ch j ii]"},
        {"[!шина+]", "[sh y n aa]"},
        {"[!ци+рк]", "[c yy r k]"},
    });
}

TEST_F(LetterToPhonemeConversionRuTest, OnlyTheVowelAtThePrimaryStressIsStressed)
{
    // Worked case "[то+т !до+м]": the final т of the secondary word is voiced to d by the д of the
    // next word.
    expectPhonemes({
        {"[!о+н же]", "[oo n | zh e]"},
        {"[!молоко+]", "[m a l a k oo]"},
        // A secondary word keeps its own stressed о, unless it is listed
        // as reducing it (под); its other о are reduced.
        {"[то+т !до+м]", "[t oo d | d oo m]"},
        {"[оно+ !до+м]", "[a n oo | d oo m]"},
        {"[по+д !сто+л]", "[p a t | s t oo l]"},
        // A listed word never reduces its о.
        {"[!ра+дио]", "[r aa dd i oo]"},
    });
}

TEST_F(LetterToPhonemeConversionRuTest, BelarusianLettersAreReadAsTheirRussianCounterparts)
{
    // The Belarusian letters і and ў appear in a secondary and a primary word of one group.
    appendWords("[!сі+ла пра+ўда]");
    run(*converter());
    // і softens the с before it to ss and takes the stress as ii, while ў gives u.
    EXPECT_EQ(phonemes(), "[ss ii l a | p r a u d a]");
    // The word starts carry the Russian spelling, without the "+" and "!" marks.
    EXPECT_EQ(wordStartTexts(), (std::vector<std::string>{"сила", "прауда"}));
}

TEST_F(LetterToPhonemeConversionRuTest, WordsBecomePhonemesBetweenWordBracketsInTheirPlace)
{
    appendWords("[на !дому+]");
    // This phonemic word sits outside any accent group, so the converter leaves it as it is; it
    // shows at the end of the token text.
    append(token::make<PhonemicWordToken>(env.allocator, text("вне")));
    run(*converter());
    // Each position token (@0, @1) stays before the WordStart that replaces its phonemic word.
    EXPECT_EQ(test::tokenText(list),
              "PhraseStart SyntagmaStart(1,(.),False,False) AccentGroupStart @0 WordStart Phoneme(n) Phoneme(a) WordEnd "
              "@1 WordStart Phoneme(d) Phoneme(a) Phoneme(m) Phoneme(uu) WordEnd AccentGroupEnd SyntagmaEnd PhraseEnd "
              "PhonemicWord(вне,*,False)");
    EXPECT_EQ(wordStartTexts(), (std::vector<std::string>{"на", "дому"}));
}

TEST_F(LetterToPhonemeConversionRuTest, VowelsWithoutAStressToReferToAreLeftOutWithWarnings)
{
    // One processor converts both lists, and the warnings are re-read after each run.
    const auto processor = converter();

    // Without a "+" the primary word дому has no stress, so all three vowels are dropped. Each
    // vowel gives two warnings, six in all: the first vowel adds the group-level warning, and
    // later vowels add the primary-word one.
    appendWords("[на !дому]");
    run(*processor);
    EXPECT_EQ(phonemes(), "[n | d m]");
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "AG has words with vowels, but it's primary AG word 'дому' doesn't has stress.",
                            "The vowel conversion couldn't find stress type for vowel 'а'.",
                            "Primary AG word 'дому' has vowel but doesn't has stress.",
                            "The vowel conversion couldn't find stress type for vowel 'о'.",
                            "Primary AG word 'дому' has vowel but doesn't has stress.",
                            "The vowel conversion couldn't find stress type for vowel 'у'.",
                        }));

    // Without a primary word every vowel counts as after the stress.
    list.removeAll<TokenBase>();
    // Without a "!" the group has no primary word, so even the marked у of дому comes out as u,
    // not uu. Each of the three vowels logs the same warning.
    appendWords("[на дому+]");
    run(*processor);
    EXPECT_EQ(phonemes(), "[n a | d a m u]");
    const std::string noPrimary =
        "AG doesn't have primary stressed word: 'на дому'. So, there is problem with vowel stress type determination.";
    EXPECT_EQ(warnings, (std::vector<std::string>{noPrimary, noPrimary, noPrimary}));
}

TEST_F(LetterToPhonemeConversionRuTest, LettersWithoutPhonemesAreReported)
{
    // The hyphen has no phoneme, so it is left out with one warning, and the unstressed о of то
    // becomes a.
    appendWords("[!кто+-то]");
    run(*converter());
    EXPECT_EQ(phonemes(), "[k t oo t a]");
    EXPECT_EQ(warnings, (std::vector<std::string>{"Can't find phoneme for letter '-' in AG 'кто+-то'."}));
}

TEST_F(LetterToPhonemeConversionRuTest, NeedsItsTwoDictionaries)
{
    // failureOf catches the assertion message; a ForbidOtoADictDb parameter that names no
    // registered resource makes construction fail.
    EXPECT_EQ(test::failureOf([&] {
                  makeProcessor<LetterToPhonemeConversionRuProcessor>(
                      {{"NotFullQualityODict", "NotFullQualityODict"}, {"ForbidOtoADictDb", "Missing"}});
              }),
              "ret && \"Can't find resource.\"");
}

TEST_F(LetterToPhonemeConversionRuTest, IsRegisteredAndLogsItsRun)
{
    ProcessorRunTimes runTimes(env.allocator);
    // The processor is looked up by its type in the registry and created with its parameters and
    // the entity name that its log messages carry.
    const auto processor = processor::getRunTime(PT_LETTER_TO_PHONEME_CONVERSION_RU)
                               ->create(resources, parametersOf({{"Prepositions", "Prepositions"},
                                                                 {"NotFullQualityODict", "NotFullQualityODict"},
                                                                 {"ForbidOtoADictDb", "ForbidOtoADictDb"}}),
                                        "LetterToPhonemeConversionRu");
    // Earlier messages are cleared so that only this run's logs are counted.
    env.listener.messages.clear();
    processor->run(list);
    // With nothing appended by this test, the run still logs exactly two messages. The begin
    // message names LetterToPhonemeConversionProcessor and the end message names the Ru processor.
    ASSERT_EQ(env.listener.messages.size(), 2u);
    EXPECT_EQ(env.listener.messages[0].entity, "LetterToPhonemeConversionRu");
    EXPECT_EQ(env.listener.messages[0].text, "LetterToPhonemeConversionProcessor begin");
    EXPECT_EQ(env.listener.messages[1].text, "LetterToPhonemeConversionRuProcessor end");
}

} // namespace
