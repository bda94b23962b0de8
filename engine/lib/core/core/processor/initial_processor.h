#pragma once

#include <core/data/token_description.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// The first processor of every pipeline: turns the token descriptions queued
// for a run into tokens at the start of the list.
class InitialProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_INITIAL;

    InitialProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                     const char* name);

    // Adds a description to the tokens the next run creates.
    void queue(const TokenDescription& description);

    void run(TokenList& list) override;

private:
    TokenDescriptionList m_queue;
};

using InitialProcessorRunTime = ProcessorRunTimeOf<InitialProcessor>;

} }
