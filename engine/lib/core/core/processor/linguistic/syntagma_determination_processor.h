#pragma once

#include <base/tts_lang.h>
#include <core/data/token_list.h>
#include <core/processor/linguistic/syntagma_determination_processor_internal.h>
#include <core/processor/linguistic/tools/syntagma_tools.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class PhraseEndToken;
class PhraseStartToken;
class ResourceManager;

// Divides every phrase into syntagmas, the intonation units of speech, each
// bracketed with its contour and the pause that ends it: first one base
// syntagma per phrase, then each base syntagma is cut where syntagma markup
// says or, without markup and for Russian ("TtsLang", default "ru"), by the
// automatic division.
class SyntagmaDeterminationProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_SYNTAGMA_DETERMINATION;

    SyntagmaDeterminationProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                                   const char* name);

    // Unlike most processors, logs no begin and end lines.
    void run(TokenList& list) override;

private:
    void determineBaseSyntagmas(TokenList& list) const;
    void frameBaseSyntagma(TokenList& list, const TokenPtr<PhraseStartToken>& phraseStart,
                           const TokenPtr<PhraseEndToken>& phraseEnd) const;
    void warnAboutWordsOutsideSyntagmas(TokenList& list) const;

    // Cuts start..end at its markup tags; start and end become the bounds
    // of the syntagmas made.
    void determineManually(TokenList& list, TokenPtr<SyntagmaStartToken>& start, TokenPtr<SyntagmaEndToken>& end) const;

    // The automatic division of start..end; end becomes the last end of the
    // syntagmas made.
    void divideAutomatically(TokenList& list, TokenPtr<SyntagmaStartToken> start, TokenPtr<SyntagmaEndToken>& end) const;

    TtsLang m_language;
    IntonationDictionaries m_intonation;
    SyntagmaDeterminationProcessorInternal m_internal;
};

using SyntagmaDeterminationProcessorRunTime = ProcessorRunTimeOf<SyntagmaDeterminationProcessor>;

} }
