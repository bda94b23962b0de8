/*
 * Tests the phoneme replacement processor, which rewrites phoneme runs after conversion:
 * consonants assimilate to the next one, clusters simplify, and vowels next to the stress are
 * reduced. expectReplaced feeds the fixture's phoneme notation straight in and requires no
 * warnings. expectPronounced converts phonemic words first and then replaces their phonemes, so it
 * checks both processors in sequence. Further tests check that only Phoneme tokens change, that
 * construction fails without the dictionary, and that a registry-created processor logs a begin
 * and an end message.
 */
#include <core/processor/phonetic/phoneme_replacement_processor.h>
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

// A case pairs an input written in the fixture's notation with the phonemes expected after the
// run.
struct Case
{
    const char* input;
    const char* expected;
};

class PhonemeReplacementTest : public test::PhoneticFixture
{
protected:
    // Replaces the phonemes of each case in a list of its own.
    void expectReplaced(const std::vector<Case>& cases)
    {
        // One replacer serves every case, and each case starts from a cleared list.
        const auto processor = replacer();
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.input);
            list.removeAll<TokenBase>();
            appendPhonemes(c.input);
            run(*processor);
            EXPECT_EQ(phonemes(), c.expected);
            EXPECT_EQ(warnings, std::vector<std::string>());
        }
    }

    // Converts the words of each case and replaces their phonemes.
    void expectPronounced(const std::vector<Case>& cases)
    {
        // The converter must run before the replacer, because the replacer reads the Phoneme
        // tokens the converter leaves; warnings are not checked here.
        const auto letters = converter();
        const auto replacement = replacer();
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.input);
            list.removeAll<TokenBase>();
            appendWords(c.input);
            run(*letters);
            run(*replacement);
            EXPECT_EQ(phonemes(), c.expected);
        }
    }
};

// Without a stressed vowel no vowel is reduced, so these show the
// consonant rules alone.
TEST_F(PhonemeReplacementTest, ConsonantsAssimilateToTheNextOne)
{
    // Worked cases: "[n nn a]" merges into nn inside a word, while "[n | nn]" only softens n
    // across words. In "[m a | p]" nothing changes, because a vowel lies between the consonants.
    expectReplaced({
        {"[n nn a]", "[nn a]"},
        {"[n | nn]", "[nn | nn]"},
        {"[d | dd]", "[dd | dd]"},
        {"[f | ss]", "[ff | ss]"},
        {"[n | zz]", "[nn | zz]"},
        {"[n ch a]", "[nn ch a]"},
        {"[n | sch]", "[nn | sch]"},
        {"[s | sh a]", "[sh | sh a]"},
        {"[z | zh]", "[zh | zh]"},
        {"[tt c a]", "[c c a]"},
        {"[z t a]", "[s t a]"},
        {"[z | tt]", "[s | tt]"},
        {"[sh | sch]", "[sch | sch]"},
        // Both phonemes of з + ч become sch.
        {"[z ch a]", "[sch sch a]"},
        {"[z | ch]", "[sch | sch]"},
        {"[m a | p]", "[m a | p]"},
    });
}

TEST_F(PhonemeReplacementTest, ClustersInsideAWordSimplify)
{
    // Worked case: "[a n n a]" merges into one n inside a word but keeps both across "|". The word
    // text "ванна" is in the dictionary of double consonants, so its n n stays.
    expectReplaced({
        {"[s ss a]", "[ss a]"},
        {"[s | ss a]", "[ss | ss a]"},
        {"[a n n a]", "[a n a]"},
        {"[a n | n a]", "[a n | n a]"},
        {"[j j]", "[j]"},
        {"[s ch a]", "[sch a]"},
        {"[s | ch a]", "[s | ch a]"},
        {"[s t ch a]", "[sch a]"},
        {"[s t | ch a]", "[s t | ch a]"},
        // The second of two equal consonants is not paired with the next one.
        {"[s s tt]", "[s tt]"},
        {"[ванна: v a n n a]", "[v a n n a]"},
    });
}

TEST_F(PhonemeReplacementTest, VowelsNextToTheStressAreReduced)
{
    // Worked case "[m aa m a m a]": only the vowel right after the stressed aa becomes ay, and the
    // last a is kept. In "[m aa | m a] [m a]" the reduction crosses "|" but not into the next
    // group.
    expectReplaced({
        // After the stress, also at the group's end.
        {"[m aa m a]", "[m aa m ay]"},
        {"[tt oo tt a]", "[tt oo tt ae]"},
        {"[r uu k u]", "[r uu k ur]"},
        {"[aa | a]", "[aa | a]"},
        {"[m aa m a m a]", "[m aa m ay m a]"},
        // Before the stress: the first vowel narrows e, the second is reduced,
        // unless it is the group's first, where only u is.
        {"[tt e ll e f oo n]", "[tt e ll i f oo n]"},
        {"[sh e p e t aa]", "[sh e p y t aa]"},
        {"[u tt u gg ii]", "[ur tt u gg ii]"},
        {"[m a ll a k e r oo n]", "[m a ll ae k y r oo n]"},
        {"[m a r u | k e r oo n]", "[m a r ur | k y r oo n]"},
        {"[m e s t aa]", "[m e s t aa]"},
        // The last stressed vowel counts; a group without one keeps its vowels.
        {"[m aa m aa m a]", "[m aa m aa m ay]"},
        {"[m a m a]", "[m a m a]"},
        {"[m aa | m a] [m a]", "[m aa | m ay] [m a]"},
    });
}

TEST_F(PhonemeReplacementTest, ConvertedWordsArePronouncedAsExpected)
{
    // ванна is in the dictionary, so it keeps n n; манна is not, so its double н collapses to one
    // n.
    expectPronounced({
        {"[!ма+ма]", "[m aa m ay]"},
        {"[!телефо+н]", "[tt e ll i f oo n]"},
        {"[!ко+т]", "[k oo t]"},
        {"[!те+кст]", "[tt ee k s t]"},
        {"[!ма+йка]", "[m aa j k ay]"},
        {"[на !дому+]", "[n a | d a m uu]"},
        {"[с !ша+ром]", "[sh | sh aa r ay m]"},
        {"[!сча+стье]", "[sch aa ss tt j ae]"},
        {"[!ва+нна]", "[v aa n n ay]"},
        {"[!ма+нна]", "[m aa n ay]"},
    });
}

TEST_F(PhonemeReplacementTest, OnlyPhonemesChange)
{
    // s before ss merges into ss, which changes the phonemes without a stressed vowel to reduce.
    appendPhonemes("[s ss a]");
    run(*replacer());
    // The structure tokens keep their order, and only the run between WordStart and WordEnd
    // shrinks.
    EXPECT_EQ(test::tokenText(list), "PhraseStart SyntagmaStart(1,(.),False,False) AccentGroupStart WordStart "
                                     "Phoneme(ss) Phoneme(a) WordEnd AccentGroupEnd SyntagmaEnd PhraseEnd");
}

TEST_F(PhonemeReplacementTest, NeedsItsDictionary)
{
    EXPECT_EQ(test::failureOf([&] {
                  // Naming an unregistered resource for the dictionary makes construction fail
                  // with the resource assertion.
                  makeProcessor<PhonemeReplacementProcessor>({{"PreserveDoubleConsonantsDictDb", "Missing"}});
              }),
              "ret && \"Can't find resource.\"");
}

TEST_F(PhonemeReplacementTest, IsRegisteredAndLogsItsRun)
{
    ProcessorRunTimes runTimes(env.allocator);
    // The processor is created through the registry by its type, with the entity name its log
    // messages carry.
    const auto processor =
        processor::getRunTime(PT_PHONEME_REPLACEMENT)
            ->create(resources, parametersOf({{"PreserveDoubleConsonantsDictDb", "PreserveDoubleConsonantsDictDb"}}),
                     "PhonemeReplacement");
    env.listener.messages.clear();
    processor->run(list);
    // The run logs exactly two messages, begin and end, both naming PhonemeReplacementProcessor.
    ASSERT_EQ(env.listener.messages.size(), 2u);
    EXPECT_EQ(env.listener.messages[0].entity, "PhonemeReplacement");
    EXPECT_EQ(env.listener.messages[0].text, "PhonemeReplacementProcessor begin");
    EXPECT_EQ(env.listener.messages[1].text, "PhonemeReplacementProcessor end");
}

} // namespace
