/*
 * Drops every unit start and unit end token from the list in one pass, leaving the words,
 * positions and other tokens that stood between them in place.
 */
#include <core/processor/normalization/unit_extraction/text_unit_removing_processor.h>

#include <core/data/token_list.h>

namespace tts { namespace engine {

TextUnitRemovingProcessor::TextUnitRemovingProcessor(AllocatorBase& allocator, ResourceManager&, const DataBranch&,
                                                     const char* name)
    : ProcessorBase(allocator, kType, name)
{
}

void TextUnitRemovingProcessor::run(TokenList& list)
{
    log().info() << "TextUnitRemovingProcessor begin";
    list.removeAll(TokenMask{TT_UNIT_START, TT_UNIT_END});
    log().info() << "TextUnitRemovingProcessor end";
}

} }
