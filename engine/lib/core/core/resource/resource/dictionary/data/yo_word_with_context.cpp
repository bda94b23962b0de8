/*
 * Combines a context check with a yo replacement: an entry gives the yo form only when its
 * neighbours fit.
 */
#include <core/resource/resource/dictionary/data/yo_word_with_context.h>

namespace tts { namespace engine { namespace dictionary {

YoWordWithContext::YoWordWithContext(AllocatorBase& allocator)
    : ContextEntry<YoWord>(allocator)
{
}

bool YoWordWithContext::getReplacedWord(const WordList& words, WordIterator wordIt, String& replacedWord) const
{
    // The contexts are checked first. replacedWord is written only when they fit and the pattern
    // matches.
    return isContextMatch(words, wordIt) && word().getReplacedWord(*wordIt, replacedWord);
}

} } }
