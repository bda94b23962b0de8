/*
 * Builds one run-time object per token type through this object's own proxy allocator and destroys
 * them in reverse order. The constructor calls each factory in kRunTimes in turn, stores the
 * result in m_runTimes and counts it in m_built. release walks m_built back down to zero. It
 * therefore frees exactly the objects that exist, whether it runs from the destructor or after a
 * factory throws partway through construction.
 */
#include <core/data/token_run_times.h>

#include <core/data/token/accent_group_end_token.h>
#include <core/data/token/accent_group_start_token.h>
#include <core/data/token/ag_lm_tag_end_token.h>
#include <core/data/token/ag_lm_tag_start_token.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/lab_token.h>
#include <core/data/token/orig_lm_tag_end_token.h>
#include <core/data/token/orig_lm_tag_start_token.h>
#include <core/data/token/phoneme_token.h>
#include <core/data/token/phonemic_word_token.h>
#include <core/data/token/phrase_end_token.h>
#include <core/data/token/phrase_start_token.h>
#include <core/data/token/position_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/repl_lm_tag_end_token.h>
#include <core/data/token/repl_lm_tag_start_token.h>
#include <core/data/token/speech_token.h>
#include <core/data/token/stress_lm_tag_end_token.h>
#include <core/data/token/stress_lm_tag_start_token.h>
#include <core/data/token/sub_lm_tag_end_token.h>
#include <core/data/token/sub_lm_tag_start_token.h>
#include <core/data/token/syllable_end_token.h>
#include <core/data/token/syllable_start_token.h>
#include <core/data/token/synt_lm_tag_token.h>
#include <core/data/token/syntagma_end_token.h>
#include <core/data/token/syntagma_start_token.h>
#include <core/data/token/text_token.h>
#include <core/data/token/unit_end_token.h>
#include <core/data/token/unit_start_token.h>
#include <core/data/token/word_end_token.h>
#include <core/data/token/word_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_rt.h>

#include <iterator>

namespace tts { namespace engine {

namespace {

using MakeRunTime = TokenRunTimeBase* (*)(AllocatorBase& allocator);

// Each instantiation is a plain function matching MakeRunTime, so the table can hold one pointer
// per run-time class. The allocator both allocates the run-time and is passed on to its
// constructor.
template <typename RunTime>
TokenRunTimeBase* makeRunTime(AllocatorBase& allocator)
{
    return allocator.makeNew<RunTime>(allocator);
}

// The order in which the run-times are built (and, reversed, destroyed).
constexpr MakeRunTime kRunTimes[] = {
    &makeRunTime<TextTokenRunTime>,
    &makeRunTime<FragmentTokenRunTime>,
    &makeRunTime<PositionTokenRunTime>,
    &makeRunTime<UnitStartTokenRunTime>,
    &makeRunTime<UnitEndTokenRunTime>,
    &makeRunTime<WordTokenRunTime>,
    &makeRunTime<WordStartTokenRunTime>,
    &makeRunTime<WordEndTokenRunTime>,
    &makeRunTime<PunctuationMarkTokenRunTime>,
    &makeRunTime<PhonemicWordTokenRunTime>,
    &makeRunTime<AccentGroupStartTokenRunTime>,
    &makeRunTime<AccentGroupEndTokenRunTime>,
    &makeRunTime<PhraseStartTokenRunTime>,
    &makeRunTime<PhraseEndTokenRunTime>,
    &makeRunTime<SyllableStartTokenRunTime>,
    &makeRunTime<SyllableEndTokenRunTime>,
    &makeRunTime<SyntagmaStartTokenRunTime>,
    &makeRunTime<SyntagmaEndTokenRunTime>,
    &makeRunTime<PhonemeTokenRunTime>,
    &makeRunTime<LabTokenRunTime>,
    &makeRunTime<SpeechTokenRunTime>,
    &makeRunTime<AgLmTagStartTokenRunTime>,
    &makeRunTime<AgLmTagEndTokenRunTime>,
    &makeRunTime<OrigLmTagStartTokenRunTime>,
    &makeRunTime<OrigLmTagEndTokenRunTime>,
    &makeRunTime<ReplLmTagStartTokenRunTime>,
    &makeRunTime<ReplLmTagEndTokenRunTime>,
    &makeRunTime<StressLmTagStartTokenRunTime>,
    &makeRunTime<StressLmTagEndTokenRunTime>,
    &makeRunTime<SubLmTagStartTokenRunTime>,
    &makeRunTime<SubLmTagEndTokenRunTime>,
    &makeRunTime<SyntLmTagTokenRunTime>,
};

}

TokenRunTimes::TokenRunTimes(AllocatorBase& parent) : ProxyAllocator("Token", parent)
{
    // Ties the table to the enum: values run 1 to 32 and TT_COUNT is 33, so exactly 32 factories
    // are needed. A token type added without a table entry breaks the build.
    static_assert(std::size(kRunTimes) == kCount, "one run-time per token type");
    try
    {
        for (MakeRunTime make : kRunTimes)
        {
            // Passing *this makes every run-time draw from the "Token" proxy rather than directly
            // from the parent allocator.
            m_runTimes[m_built] = make(*this);
            // Incremented only after make returns, so a throwing factory leaves m_built equal to
            // the number of objects actually built.
            ++m_built;
        }
    }
    catch (...)
    {
        // No destructor runs for an object whose constructor throws, so the built run-times are
        // freed here before rethrowing. For example, if the fifth factory throws, m_built is 4 and
        // entries 3, 2, 1 and 0 are deleted.
        release();
        throw;
    }
}

TokenRunTimes::~TokenRunTimes()
{
    release();
}

void TokenRunTimes::release()
{
    while (m_built > 0)
    {
        --m_built;
        // The decrement comes first because m_built counts objects, so the last one built sits at
        // index m_built - 1.
        makeDelete(m_runTimes[m_built]);
        m_runTimes[m_built] = nullptr;
    }
}

} }
