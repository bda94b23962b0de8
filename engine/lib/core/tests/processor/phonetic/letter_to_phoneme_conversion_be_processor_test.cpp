/*
 * Tests the Belarusian letter-to-phoneme processor through PhoneticFixture. Each bracketed group
 * of shorthand words is converted and compared as phoneme text. In the shorthand, "+" follows a
 * stressed vowel and "!" marks the primary word. `belarusianConverter` makes a new processor with
 * TtsLang "be" for every run. `expectPhonemes` hands a table to the fixture's expectConverted,
 * while `convert` returns the phonemes and leaves the run's warnings in the fixture's `warnings`.
 * The cases pin iotation, softening and voicing from following letters, look-ahead into the next
 * word of a phrase, and stress.
 */
#include <core/processor/phonetic/letter_to_phoneme_conversion_be_processor.h>
#include <core/processor/processor_rt.h>
#include <core/processor/processor_run_times.h>
#include <core_test/token_text.h>

#include "phonetic_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

class LetterToPhonemeConversionBeTest : public test::PhoneticFixture
{
protected:
    std::unique_ptr<LetterToPhonemeConversionBeProcessor> belarusianConverter()
    {
        // The entity name is the one the registered-processor test expects on its log messages.
        return makeProcessor<LetterToPhonemeConversionBeProcessor>({{"TtsLang", "be"}}, "LetterToPhonemeConversionBe");
    }

    void expectPhonemes(const std::vector<test::PhonemeCase>& cases)
    {
        expectConverted(*belarusianConverter(), cases);
    }

    // Converts the words and returns their phonemes; the warnings stay in `warnings`.
    std::string convert(const std::string& words)
    {
        // Clearing first makes phonemes() cover only the words of this call.
        list.removeAll<TokenBase>();
        appendWords(words);
        run(*belarusianConverter());
        return phonemes();
    }
};

TEST_F(LetterToPhonemeConversionBeTest, ConvertsWordsLetterByLetter)
{
    // In these expectations stressed vowels and soft consonants are written doubled. For example,
    // "пе+сня" gives "pp ee ss nn a", where п, с and н are softened by the letters after them.
    expectPhonemes({
        {"[!я+блык]", "[j aa b l y k]"},
        {"[!сям'я+]", "[ss a m j aa]"},
        {"[!дзе+]", "[dzz ee]"},
        {"[!дзво+н]", "[dz v oo n]"},
        {"[!сне+г]", "[s nn ee g]"},
        {"[!пе+сня]", "[pp ee ss nn a]"},
        {"[!со+ль]", "[s oo ll]"},
        {"[!пра+ўда]", "[p r aa w d a]"},
        // Words are read in lower case.
        {"[!Дзе+]", "[dzz ee]"},
    });
}

TEST_F(LetterToPhonemeConversionBeTest, IotatedVowelsBeginWithAGlideAfterNoConsonant)
{
    expectPhonemes({
        // я ё ю е after the word's start, a vowel, ь, the apostrophe or ў.
        {"[!ё+лка]", "[j oo l k a]"},
        {"[!салаўя+]", "[s a l a w j aa]"},
        {"[!пада+е]", "[p a d aa j e]"},
        {"[!мё+д]", "[mm oo t]"},
        // і only after the apostrophe or ў.
        {"[!сям'і+]", "[ss a m j ii]"},
        {"[!і+ншы]", "[ii n sh y]"},
        {"[!нагі+]", "[n a gg ii]"},
        // The letter before a word's first letter is never taken from the
        // word before it.
        {"[з !я+мы]", "[z | j aa m y]"},
    });
}

TEST_F(LetterToPhonemeConversionBeTest, OnlyTheStressedVowelOfThePrimaryWordIsStressed)
{
    expectPhonemes({
        {"[на+ !ха+ту]", "[n a | h aa t u]"},
        {"[!хата]", "[h a t a]"},
        {"[!малацьба+]", "[m a l a dzz b aa]"},
    });
}

TEST_F(LetterToPhonemeConversionBeTest, ConsonantsFollowTheLettersAfterThem)
{
    expectPhonemes({
        {"[!бе+лы]", "[bb ee l y]"},
        {"[!про+сьба]", "[p r oo zz b a]"},
        {"[!зелле+]", "[zz e ll ll ee]"},
        {"[!ззя+ць]", "[zz zz aa cc]"},
        {"[!з'я+ва]", "[z j aa v a]"},
        {"[!ло+дка]", "[l oo t k a]"},
        {"[!са+д]", "[s aa t]"},
        {"[!цё+пла]", "[cc oo p l a]"},
        {"[!лі+чба]", "[ll ii dj b a]"},
        {"[!падча+с]", "[p a d ch aa s]"},
        {"[!сшы+так]", "[sh sh yy t a k]"},
        // дж is read as д and ж: no rule joins them.
        {"[!ха+джу]", "[h aa d zh u]"},
    });
}

TEST_F(LetterToPhonemeConversionBeTest, DBeforeZMakesOneAffricate)
{
    // д followed by з gives one affricate, dz, or dzz when a soft sign or a softening vowel
    // follows; "дзвю+х" shows the softening reaching through в.
    expectPhonemes({
        {"[!дзвю+х]", "[dzz vv uu h]"},
        {"[!дзо+т]", "[dz oo t]"},
        {"[!ме+дзь]", "[mm ee dzz]"},
        {"[!дзьму+ць]", "[dzz m uu cc]"},
        {"[!пада+дзкі]", "[p a d aa dz kk i]"},
        {"[!ура+дз]", "[u r aa dz]"},
    });
}

TEST_F(LetterToPhonemeConversionBeTest, WordEndsLookAtTheNextWordOfThePhrase)
{
    // "сне+г" before "па+дае" ends in "h", while the same word alone at the phrase end keeps "g",
    // as the next test shows.
    expectPhonemes({
        // Across accent groups of one phrase: devoiced before a voiceless
        // consonant, voiced before a voiced obstruent.
        {"[!сне+г] [!па+дае]", "[s nn ee h] [p aa d a j e]"},
        {"[!ду+б] [!ту+т]", "[d uu p] [t uu t]"},
        {"[!во+з] [!ту+т]", "[v oo s] [t uu t]"},
        {"[!ква+с] [!бы+ў]", "[k v aa z] [b yy w]"},
        {"[!про+сь] [!бра+та]", "[p r oo zz] [b r aa t a]"},
        // жд before ж looks four letters ahead, past the word's end.
        {"[!до+ждж]", "[d oo sh ch zh]"},
        {"[!до+ждж] [!ту+т]", "[d oo sh ch zh] [t uu t]"},
        {"[!до+ждж] [!і+дзе]", "[d oo zh d zh] [ii dzz e]"},
    });
}

TEST_F(LetterToPhonemeConversionBeTest, TheLookAheadStopsAtThePhraseEnd)
{
    // Two appendWords calls make two separate phrases, so г is not devoiced by the п of the next
    // phrase.
    list.removeAll<TokenBase>();
    appendWords("[!сне+г]");
    appendWords("[!па+дае]");
    run(*belarusianConverter());
    EXPECT_EQ(phonemes(), "[s nn ee g] [p aa d a j e]");
}

TEST_F(LetterToPhonemeConversionBeTest, SignsAndLettersWithoutARowGiveNothingSilently)
{
    expectPhonemes({
        {"[!ка+-та]", "[k aa t a]"},
        {"[!сыр'ъи]", "[s y r]"},
        {"[!x1]", "[]"},
    });
}

TEST_F(LetterToPhonemeConversionBeTest, AnUnstressedOOrYoIsReadFullAndReported)
{
    // An unstressed о or ё is still read as a full vowel ("oo"). The second check expects only the
    // лёд message, so `warnings` holds the latest run alone.
    EXPECT_EQ(convert("[до+ !ха+ты]"), "[d oo | h aa t y]");
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Invalid stress. Word: 'до'. Vowel 'о' in belorussian language can't be unstressed."}));

    EXPECT_EQ(convert("[!лёд]"), "[ll oo t]");
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Invalid stress. Word: 'лёд'. Vowel 'ё' in belorussian language can't be unstressed."}));
}

TEST_F(LetterToPhonemeConversionBeTest, WordsOfPhrasesBecomePhonemesBetweenWordBrackets)
{
    appendWords("[на+ !ха+ту]");
    // A phonemic word token outside any phrase is left unconverted after the converted phrase.
    append(token::make<PhonemicWordToken>(env.allocator, text("вне")));
    run(*belarusianConverter());
    EXPECT_EQ(test::tokenText(list),
              "PhraseStart SyntagmaStart(1,(.),False,False) AccentGroupStart @0 WordStart Phoneme(n) Phoneme(a) WordEnd "
              "@1 WordStart Phoneme(h) Phoneme(aa) Phoneme(t) Phoneme(u) WordEnd AccentGroupEnd SyntagmaEnd PhraseEnd "
              "PhonemicWord(вне,*,False)");
    // The word-start tokens carry the original texts of the words, in order.
    EXPECT_EQ(wordStartTexts(), (std::vector<std::string>{"на", "хату"}));
}

TEST_F(LetterToPhonemeConversionBeTest, IsRegisteredAndLogsItsRun)
{
    ProcessorRunTimes runTimes(env.allocator);
    // Created through the runtime registered for PT_LETTER_TO_PHONEME_CONVERSION_BE rather than
    // makeProcessor, so the registration is what is exercised.
    const auto processor = processor::getRunTime(PT_LETTER_TO_PHONEME_CONVERSION_BE)
                               ->create(resources, parametersOf({{"TtsLang", "be"}}), "LetterToPhonemeConversionBe");
    env.listener.messages.clear();
    processor->run(list);
    ASSERT_EQ(env.listener.messages.size(), 2u);
    EXPECT_EQ(env.listener.messages[0].entity, "LetterToPhonemeConversionBe");
    // The begin and end lines name different classes; both texts are pinned exactly.
    EXPECT_EQ(env.listener.messages[0].text, "LetterToPhonemeConversionProcessor begin");
    EXPECT_EQ(env.listener.messages[1].text, "LetterToPhonemeConversionBeProcessor end");
}

} // namespace
