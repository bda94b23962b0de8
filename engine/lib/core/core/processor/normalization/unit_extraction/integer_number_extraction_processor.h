#pragma once

#include <base/tts_lang.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Reads digit runs out as cardinal numbers: every number fragment becomes a
// numeral text unit holding its number words, each word behind a position
// token of the digits. Numbers are read in Russian and in Belarusian, whose
// word forms data says the words (text unit declining).
class IntegerNumberExtractionProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_INTEGER_NUMBER_EXTRACTION;

    IntegerNumberExtractionProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                                     const char* name);

    void run(TokenList& list) override;

private:
    TtsLang m_lang;
};

using IntegerNumberExtractionProcessorRunTime = ProcessorRunTimeOf<IntegerNumberExtractionProcessor>;

} }
