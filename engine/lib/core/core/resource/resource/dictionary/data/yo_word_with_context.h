#pragma once

#include <core/resource/resource/dictionary/data/context_entry.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource/dictionary/data/yo_word.h>

namespace tts { namespace engine { namespace dictionary {

// A yo word that applies only between fitting neighbours, a line of the
// context yo dictionary such as "(на) всё".
class YoWordWithContext : public ContextEntry<YoWord>
{
public:
    explicit YoWordWithContext(AllocatorBase& allocator);

    // When the yo pattern matches the word at `wordIt` and both contexts fit
    // its neighbours in `words`: the word with its matched letters in their
    // yo form.
    bool getReplacedWord(const WordList& words, WordIterator wordIt, String& replacedWord) const;
};

} } }
