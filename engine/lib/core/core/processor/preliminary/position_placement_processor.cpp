/*
 * Inserts a position token before each fragment of a placed category, holding the running
 * code-point offset; the offset carries over from the previous run when continuesText holds.
 */
#include <core/processor/preliminary/position_placement_processor.h>

#include <core/data/token/fragment_token.h>
#include <core/data/token/position_token.h>
#include <core/data/token_list.h>
#include <core/data/tools/token_walk.h>

#include <algorithm>
#include <iterator>

namespace tts { namespace engine {

namespace {

// The fragments that stand for something in the text and get a position.
const SymbolCategory kPlacedCategories[] = {SC_TARGET_LANG_LETTER, SC_ENGLISH_LETTER, SC_NUMBER, SC_STOP,
                                            SC_SPECIAL_SIGN};

// Linear search over the placed categories; fragments of any other category only advance the
// offset.
bool isPlaced(SymbolCategory category)
{
    return std::find(std::begin(kPlacedCategories), std::end(kPlacedCategories), category)
        != std::end(kPlacedCategories);
}

}

PositionPlacementProcessor::PositionPlacementProcessor(AllocatorBase& allocator, ResourceManager&, const DataBranch&,
                                                       const char* name)
    : ProcessorBase(allocator, kType, name)
{
}

void PositionPlacementProcessor::run(TokenList& list)
{
    log().info() << "PositionPlacementProcessor begin";
    // A run that continues a text goes on from where the run before ended.
    int offset = continuesText() ? m_endOffset : 0;
    forEachToken<FragmentToken>(list, [&](const TokenPtr<FragmentToken>& fragment) {
        if (isPlaced(fragment->getCategory()))
            list.addBefore(fragment, token::make<PositionToken>(offset));
        // Every fragment advances the offset, placed or not: fragments "ab", " ", "c" put
        // positions 0 and 3 before the letters when the space is not placed.
        offset += static_cast<int>(fragment->getValue().charCount());
    });
    // Kept for the next run, which starts from it only when continuesText holds.
    m_endOffset = offset;
    log().info() << "PositionPlacementProcessor end";
}

} }
