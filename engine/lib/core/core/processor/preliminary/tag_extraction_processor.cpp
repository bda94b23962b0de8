#include <core/processor/preliminary/tag_extraction_processor.h>

#include <base/memory/detail/make_new.h>
#include <core/data/token/text_token.h>
#include <core/data/token_list.h>
#include <core/processor/preliminary/tag_extraction_processor_impl.h>

namespace tts { namespace engine {

TagExtractionProcessor::TagExtractionProcessor(AllocatorBase& allocator, ResourceManager&, const DataBranch&,
                                               const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_impl(makeShared<Impl>(allocator, allocator, log()))
{
}

void TagExtractionProcessor::run(TokenList& list)
{
    log().info() << "TagExtractionProcessor begin";
    // The scan goes on after the tokens a text expanded into, so produced
    // text (with its references already decoded) is never read as markup
    // again. A text that gives way to nothing (it failed to parse, or its
    // markup held no text and no known tag) is removed and the scan goes on
    // from the token before it; only an empty text stays as it is.
    TokenList::Ptr last;
    while (const TokenPtr<TextToken> text = list.findR<TextToken>(last))
    {
        const TokenList::Ptr produced = m_impl->processTextToken(list, text);
        if (produced == text && text->getValue().isEmpty())
        {
            last = text;
            continue;
        }
        const TokenList::Ptr before = list.removeL<TokenBase>(text);
        last = produced && produced != text ? produced : before;
    }
    log().info() << "TagExtractionProcessor end";
}

} }
