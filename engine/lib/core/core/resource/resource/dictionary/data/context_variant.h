#pragma once

#include <base/memory/stl_allocator.h>
#include <core/resource/resource/dictionary/data/cutting_word.h>
#include <core/resource/resource/dictionary/data/word_list.h>

#include <vector>

namespace tts { namespace engine {

class AllocatorBase;
class EntityLog;

namespace dictionary {

// The side of an entry word a context stands on.
enum ContextPosition
{
    CP_UNDEFINED,
    CP_LEFT,
    CP_RIGHT
};

// One alternative of a context: the patterns of the words next to the entry
// word, in text order ("по *" is "по" followed by any word).
class ContextVariant
{
public:
    explicit ContextVariant(AllocatorBase& allocator);

    // Reads the variant from its text, words separated by whitespace, each a
    // CuttingWord; pattern errors are logged as Errors and fail an assertion.
    void extractVariant(const EntityLog& log, ContextPosition pos, const String& text);

    // Whether the neighbour words [first, last) fit the variant: a left
    // variant ends at the last of them (the word nearest the entry word), a
    // right variant starts at the first. Without neighbours only a variant
    // holding the pattern "*" fits.
    bool isEqual(WordIterator first, WordIterator last) const;

    bool isEmpty() const { return m_words.empty(); }

private:
    std::vector<CuttingWord, StlAllocator<CuttingWord>> m_words;
    ContextPosition m_pos = CP_UNDEFINED;
};

} } }
