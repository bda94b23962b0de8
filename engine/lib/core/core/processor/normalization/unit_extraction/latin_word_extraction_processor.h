#pragma once

#include <base/tts_lang.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Spells runs of Latin letters in Russian text letter by letter: every
// letter becomes a word holding the Russian name of the English letter, all
// of them at the position of the run. Works only in Russian.
class LatinWordExtractionProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_LATIN_WORD_EXTRACTION;

    LatinWordExtractionProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                                 const char* name);

    void run(TokenList& list) override;

private:
    TtsLang m_lang;
};

using LatinWordExtractionProcessorRunTime = ProcessorRunTimeOf<LatinWordExtractionProcessor>;

} }
