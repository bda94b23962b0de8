#pragma once

#include <base/tts_lang.h>
#include <core/data/token_fields.h>
#include <core/data/token_list.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class PositionToken;
class ResourceManager;

// Turns every stop character and every free-standing hyphen (a dash) into a
// punctuation mark. When punctuation is to be spoken, the name of each mark
// follows it as words, closed by a full stop, all at the mark's position.
class PunctuationMarkDeterminationProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_PUNCTUATION_MARK_DETERMINATION;

    // Optional "SpeakPunc" (default "False") and "TtsLang" (default "ru";
    // the names exist for "ru" only).
    PunctuationMarkDeterminationProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                          const DataBranch& parameters, const char* name);

    void run(TokenList& list) override;

private:
    // Inserts the mark (and, when spoken, its name) before `fragment`;
    // `position` is the position the name words take, null when there is none.
    void addMark(TokenList& list, const TokenList::Ptr& fragment, const TokenPtr<PositionToken>& position,
                 const String& value, PunctuationMarkCategory category) const;

    bool m_speakPunc;
    TtsLang m_lang;
};

using PunctuationMarkDeterminationProcessorRunTime = ProcessorRunTimeOf<PunctuationMarkDeterminationProcessor>;

} }
