/*
 * Declares a processor with no state of its own that ignores its resources and parameters. It
 * belongs after any processor that walks unit start and end pairs, since those find nothing once
 * it has run.
 */
#pragma once

#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Removes the text unit brackets once the units' words are final.
class TextUnitRemovingProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_TEXT_UNIT_REMOVING;

    TextUnitRemovingProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                              const char* name);

    void run(TokenList& list) override;
};

using TextUnitRemovingProcessorRunTime = ProcessorRunTimeOf<TextUnitRemovingProcessor>;

} }
