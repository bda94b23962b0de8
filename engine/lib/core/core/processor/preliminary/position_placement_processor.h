#pragma once

#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Puts a position token holding the character offset in front of every
// fragment of letters, digits, stops or special signs, so that later stages
// can tell where in the text each word or mark came from. Offsets count the
// code points of all fragments before it, whitespace included, from the
// start of the text (the first run of it, see continuesText).
class PositionPlacementProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_POSITION_PLACEMENT;

    PositionPlacementProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                               const char* name);

    void run(TokenList& list) override;

private:
    // The offset after the last fragment of the last run.
    int m_endOffset = 0;
};

using PositionPlacementProcessorRunTime = ProcessorRunTimeOf<PositionPlacementProcessor>;

} }
