#include <core/data/token/syllable_end_token.h>
#include <core/processor/phonetic/syllabification_processor.h>
#include <core/processor/processor_rt.h>
#include <core/processor/processor_run_times.h>

#include "phonetic_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

struct Case
{
    const char* phonemes;
    const char* syllables;
};

class SyllabificationTest : public test::PhoneticFixture
{
protected:
    // Divides each case in a list of its own.
    void expectSyllables(const std::vector<Case>& cases)
    {
        const auto processor = makeProcessor<SyllabificationProcessor>();
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.phonemes);
            list.removeAll<TokenBase>();
            appendPhonemes(c.phonemes);
            processor->run(list);
            EXPECT_EQ(syllables(), c.syllables);
        }
    }

    // The accent groups of the list: "[" and "]" around a group, "<" and ">"
    // around a word, "(" and ")" around a syllable with the count of its end
    // after ")", and the phonemes.
    std::string syllables() const
    {
        std::string text;
        for (TokenPtr<TokenBase> token = list.first(); token; token = list.findR<TokenBase>(token))
        {
            switch (token->type())
            {
            case TT_ACCENT_GROUP_START: text += " ["; break;
            case TT_ACCENT_GROUP_END: text += "]"; break;
            case TT_WORD_START: text += " <"; break;
            case TT_WORD_END: text += ">"; break;
            case TT_SYLLABLE_START: text += " ("; break;
            case TT_SYLLABLE_END: text += ")" + std::to_string(tokenCast<SyllableEndToken>(token)->getCount()); break;
            case TT_PHONEME:
                text += " ";
                text += enumeration::toString(tokenCast<PhonemeToken>(token)->getValue());
                break;
            default: break;
            }
        }
        return text.substr(1);
    }
};

TEST_F(SyllabificationTest, EndsASyllableAfterEachVowel)
{
    expectSyllables({
        {"[m aa m a]", "[ < ( m aa)2 ( m a)2>]"},
        {"[a]", "[ < ( a)1>]"},
        {"[a uu]", "[ < ( a)1 ( uu)1>]"},
        {"[k a tt ii]", "[ < ( k a)2 ( tt ii)2>]"},
        // A cluster before a vowel goes with that vowel.
        {"[s t r aa n a]", "[ < ( s t r aa)4 ( n a)2>]"},
        {"[m aa s t a]", "[ < ( m aa)2 ( s t a)3>]"},
    });
}

TEST_F(SyllabificationTest, FinalConsonantsJoinTheLastSyllable)
{
    expectSyllables({
        {"[k oo t]", "[ < ( k oo t)3>]"},
        {"[m a l aa k]", "[ < ( m a)2 ( l aa k)3>]"},
        // A final cluster undoes the last boundary.
        {"[tt ee k s t]", "[ < ( tt ee k s t)5>]"},
        {"[m a s t aa s t]", "[ < ( m a)2 ( s t aa s t)5>]"},
        // After a sonant that closed a syllable.
        {"[m aa j k s t]", "[ < ( m aa j k s t)6>]"},
    });
}

TEST_F(SyllabificationTest, ASonantBeforeAConsonantStaysWithTheVowelBeforeIt)
{
    expectSyllables({
        {"[m aa j k a]", "[ < ( m aa j)3 ( k a)2>]"},
        {"[k aa r t a]", "[ < ( k aa r)3 ( t a)2>]"},
        // A soft sonant is taken as its hard counterpart.
        {"[b a ll sh oo j]", "[ < ( b a ll)3 ( sh oo j)3>]"},
        {"[s a nn k a]", "[ < ( s a nn)3 ( k a)2>]"},
        // Not a sonant: the consonant begins the next syllable.
        {"[v a t k a]", "[ < ( v a)2 ( t k a)3>]"},
        // A sonant before a vowel begins the next syllable.
        {"[m a r a]", "[ < ( m a)2 ( r a)2>]"},
    });
}

TEST_F(SyllabificationTest, SyllablesCrossTheWordsOfAGroup)
{
    expectSyllables({
        // The first start goes after the word start before the first phoneme.
        {"[n a | d a m uu]", "[ < ( n a)2> < ( d a)2 ( m uu)2>]"},
        {"[s | nn i m]", "[ < ( s> < nn i m)4>]"},
        {"[v | l aa s t]", "[ < ( v> < l aa s t)5>]"},
        {"[p a d | s t a l oo m]", "[ < ( p a)2 ( d> < s t a)4 ( l oo m)3>]"},
        {"[m aa m a] [k oo t]", "[ < ( m aa)2 ( m a)2>] [ < ( k oo t)3>]"},
    });
}

TEST_F(SyllabificationTest, AGroupWithoutVowelsIsOneSyllable)
{
    expectSyllables({
        {"[v]", "[ < ( v)1>]"},
        {"[s | k]", "[ < ( s> < k)2>]"},
        {"[k s]", "[ < ( k s)2>]"},
        // A group without phonemes gets no syllable.
        {"[]", "[]"},
    });
}

TEST_F(SyllabificationTest, IsRegisteredAndLogsItsRun)
{
    ProcessorRunTimes runTimes(env.allocator);
    const auto processor =
        processor::getRunTime(PT_SYLLABIFICATION)->create(resources, parametersOf({}), "Syllabification");
    env.listener.messages.clear();
    processor->run(list);
    ASSERT_EQ(env.listener.messages.size(), 2u);
    EXPECT_EQ(env.listener.messages[0].entity, "Syllabification");
    EXPECT_EQ(env.listener.messages[0].text, "SyllabificationProcessor begin");
    EXPECT_EQ(env.listener.messages[1].text, "SyllabificationProcessor end");
}

} // namespace
