#pragma once

#include <core/data/token_description.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// The last processor of every pipeline: describes the tokens left in the
// list and empties it.
class FinalProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_FINAL;

    FinalProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                   const char* name);

    void run(TokenList& list) override;

    // The descriptions of the tokens the last run found, in list order.
    const TokenDescriptionList& output() const { return m_output; }

private:
    TokenDescriptionList m_output;
};

using FinalProcessorRunTime = ProcessorRunTimeOf<FinalProcessor>;

} }
