#pragma once

#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Ends the fragment stage: reports and removes every fragment left (nothing
// recognised it, so it is not spoken), then of several punctuation marks with
// no word between them keeps only the last.
class FragmentRemovingProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_FRAGMENT_REMOVING;

    FragmentRemovingProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                              const char* name);

    void run(TokenList& list) override;
};

using FragmentRemovingProcessorRunTime = ProcessorRunTimeOf<FragmentRemovingProcessor>;

} }
