#pragma once

#include <core/data/token/text_token.h>
#include <core/data/token_list.h>
#include <core/processor/preliminary/tag_extraction_processor.h>

namespace tts { namespace engine {

class AllocatorBase;
class EntityLog;

// The markup reader of TagExtractionProcessor: the allocator for the texts
// and tokens it makes and the processor's log for its warnings.
class TagExtractionProcessor::Impl
{
public:
    Impl(AllocatorBase& allocator, const EntityLog& log);

    // Expands one text token in place: inserts after it the tokens of its
    // markup and returns the last one inserted. Returns the text token itself
    // when the markup produced no token, and null when the text is not
    // well-formed. The text token itself is left in the list.
    TokenList::Ptr processTextToken(TokenList& list, const TokenPtr<TextToken>& text) const;

private:
    AllocatorBase& m_allocator;
    const EntityLog& m_log;
};

} }
