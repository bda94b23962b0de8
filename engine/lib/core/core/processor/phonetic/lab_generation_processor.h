#pragma once

#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Replaces the syllabified list by its full-context labels: one LabToken per
// phoneme and per pause, in order. Syllables, accent groups, syntagmas and
// phrases are the syllables, words, phrases and utterances of the HTS label
// layout; pauses stand at either end of the text, two between phrases and
// one between syntagmas. Tokens outside that full nesting are dropped.
class LabGenerationProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_LAB_GENERATION;

    LabGenerationProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                           const char* name);

    void run(TokenList& list) override;
};

using LabGenerationProcessorRunTime = ProcessorRunTimeOf<LabGenerationProcessor>;

} }
