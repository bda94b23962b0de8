#pragma once

#include <base/memory/stl_allocator.h>
#include <core/resource/resource/dictionary/data/context_variant.h>
#include <core/resource/resource/dictionary/data/word_list.h>

#include <vector>

namespace tts { namespace engine {

class AllocatorBase;
class EntityLog;

namespace dictionary {

// The words an entry requires on one side of its word: alternative variants,
// any of which may fit. An empty context requires nothing.
class Context
{
public:
    explicit Context(AllocatorBase& allocator);

    // Reads the context from its text, variants separated by ",". An empty
    // text gives an empty context; a variant without words is logged as an
    // Error and fails an assertion, as do pattern errors.
    void extractContext(const EntityLog& log, ContextPosition pos, const String& text);

    // True for an empty context, or when some variant fits the neighbour
    // words [first, last).
    bool isMatch(WordIterator first, WordIterator last) const;

    bool isEmpty() const { return m_variants.empty(); }

private:
    std::vector<ContextVariant, StlAllocator<ContextVariant>> m_variants;
};

} } }
