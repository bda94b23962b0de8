/*
 * Declares the processor that removes punctuation marks. It adds no members to ProcessorBase and
 * exposes only the common processor constructor and run.
 */
#pragma once

#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Removes every punctuation mark once syntagmas carry the intonation of
// their boundaries.
class PunctuationMarkRemovingProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_PUNCTUATION_MARK_REMOVING;

    // Takes the same arguments as the other processors, although its definition uses only the
    // allocator and the name.
    PunctuationMarkRemovingProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                     const DataBranch& parameters, const char* name);

    void run(TokenList& list) override;
};

using PunctuationMarkRemovingProcessorRunTime = ProcessorRunTimeOf<PunctuationMarkRemovingProcessor>;

} }
