/*
 * Removes every punctuation mark token from the list in one pass. The constructor ignores the
 * resources and parameters it is given and keeps no state.
 */
#include <core/processor/linguistic/punctuation_mark_removing_processor.h>

#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token_list.h>

namespace tts { namespace engine {

PunctuationMarkRemovingProcessor::PunctuationMarkRemovingProcessor(AllocatorBase& allocator, ResourceManager&,
                                                                   const DataBranch&, const char* name)
    : ProcessorBase(allocator, kType, name)
{
}

void PunctuationMarkRemovingProcessor::run(TokenList& list)
{
    log().info() << "PunctuationMarkRemovingProcessor begin";
    list.removeAll<PunctuationMarkToken>();
    log().info() << "PunctuationMarkRemovingProcessor end";
}

} }
