/*
 * For each pair of sub start and end tags, deletes the orig span found between them, then strips
 * all substitution tags from the list, so the repl content is what remains.
 */
#include <core/processor/preliminary/sub_lm_tag_processing_processor.h>

#include <core/data/token/orig_lm_tag_end_token.h>
#include <core/data/token/orig_lm_tag_start_token.h>
#include <core/data/token/repl_lm_tag_end_token.h>
#include <core/data/token/repl_lm_tag_start_token.h>
#include <core/data/token/sub_lm_tag_end_token.h>
#include <core/data/token/sub_lm_tag_start_token.h>
#include <core/data/token_list.h>
#include <core/data/tools/token_walk.h>

namespace tts { namespace engine {

namespace {

// The six tag kinds of substitution markup; they are removed together once every sub span has been
// handled.
const TokenMask kSubstitutionTags{TT_ORIG_LM_TAG_START, TT_ORIG_LM_TAG_END, TT_REPL_LM_TAG_START,
                                  TT_REPL_LM_TAG_END,   TT_SUB_LM_TAG_START, TT_SUB_LM_TAG_END};

}

SubLmTagProcessingProcessor::SubLmTagProcessingProcessor(AllocatorBase& allocator, ResourceManager&,
                                                         const DataBranch&, const char* name)
    : ProcessorBase(allocator, kType, name)
{
}

void SubLmTagProcessingProcessor::run(TokenList& list)
{
    log().info() << "SubLmTagProcessingProcessor begin";
    forEachPair<SubLmTagStartToken, SubLmTagEndToken>(
        list, [&](const TokenPtr<SubLmTagStartToken>& start, const TokenPtr<SubLmTagEndToken>& end) {
            const TokenPtr<OrigLmTagStartToken> origStart = list.findR<OrigLmTagStartToken>(nullptr, start, end);
            // The end that closes the span is looked for after its start, so
            // that the deletion stays between the two tags.
            const TokenPtr<OrigLmTagEndToken> origEnd =
                origStart ? list.findR<OrigLmTagEndToken>(origStart, start, end) : nullptr;
            // A sub without an orig start or without an orig end after it keeps all its content;
            // only its tags go, in the removal below.
            if (!origStart || !origEnd)
            {
                log().warning() << "Wrong <sub> tag structure";
                return;
            }
            list.removeAll<TokenBase>(origStart, origEnd);
        });
    // Runs after the pair walk, so every sub end is still there when its start is paired;
    // malformed spans lose their tags here too.
    list.removeAll(kSubstitutionTags);
    log().info() << "SubLmTagProcessingProcessor end";
}

} }
