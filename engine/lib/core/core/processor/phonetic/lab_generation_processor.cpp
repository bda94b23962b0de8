/*
 * Collects the units of the whole list and then their parameters, empties the list and appends one
 * label per phoneme. Both passes read the tokens, so they must run before removeAll clears them.
 */
#include <core/processor/phonetic/lab_generation_processor.h>

#include <core/data/token_list.h>
#include <core/processor/phonetic/tools/lab_making.h>
#include <core/processor/phonetic/tools/lab_unit_collection.h>
#include <core/processor/phonetic/tools/lab_unit_params.h>
#include <core/processor/phonetic/tools/lab_units.h>

#include <cstddef>

namespace tts { namespace engine {

LabGenerationProcessor::LabGenerationProcessor(AllocatorBase& allocator, ResourceManager&, const DataBranch&,
                                               const char* name)
    : ProcessorBase(allocator, kType, name)
{
}

void LabGenerationProcessor::run(TokenList& list)
{
    log().info() << "LabGeneratorProcessor begin";
    labGeneration::LabUnits units(allocator());
    labGeneration::collectUnits(list, units);
    labGeneration::calcUnitParams(list, units);
    list.removeAll<TokenBase>();
    // The two fillers at either end of the phoneme list are context only.
    for (std::size_t i = 2; i + 2 < units.phonemes.size(); ++i)
        list.addBefore(TokenList::Ptr(), labGeneration::makeLab(allocator(), units, i));
    log().info() << "LabGeneratorProcessor end";
}

} }
