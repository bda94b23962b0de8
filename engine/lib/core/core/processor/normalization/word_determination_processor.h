#pragma once

#include <base/tts_lang.h>
#include <core/data/token_ptr.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;
class WordToken;

// Turns every fragment of letters of the language into a lower-case word
// that records how it was written. In Belarusian two words written with an
// apostrophe between them (сям'я) become one word.
class WordDeterminationProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_WORD_DETERMINATION;

    // Optional "TtsLang" (default "ru"); "be" enables the apostrophe joining.
    WordDeterminationProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                               const char* name);

    void run(TokenList& list) override;

private:
    // Joins `word` to the word before it when a lone apostrophe fragment is
    // all that separates them.
    void joinApostrophe(TokenList& list, const TokenPtr<WordToken>& word) const;

    TtsLang m_lang;
};

using WordDeterminationProcessorRunTime = ProcessorRunTimeOf<WordDeterminationProcessor>;

} }
