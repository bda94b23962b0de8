#pragma once

#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Resolves substitution markup: deletes the text to be replaced (the "orig"
// span) of every "sub" element, then removes all substitution tags, so that
// only the replacement text goes on.
class SubLmTagProcessingProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_SUB_LM_TAG_PROCESSING;

    SubLmTagProcessingProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                                const char* name);

    void run(TokenList& list) override;
};

using SubLmTagProcessingProcessorRunTime = ProcessorRunTimeOf<SubLmTagProcessingProcessor>;

} }
