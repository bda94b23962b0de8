#pragma once

#include <core/data/token_description.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// The last processor of every pipeline: describes the tokens left in the
// list into the output it is given, if any, and empties the list.
class FinalProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_FINAL;

    FinalProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                   const char* name);

    void run(TokenList& list) override;

    // Where the descriptions of the tokens each run finds go, in list order
    // and made with that list's allocator, replacing its content; null (the
    // start): they are not made.
    void setOutput(TokenDescriptionList* output) { m_output = output; }

private:
    TokenDescriptionList* m_output = nullptr;
};

using FinalProcessorRunTime = ProcessorRunTimeOf<FinalProcessor>;

} }
