/*
 * Parses a context text into comma-separated variants and tests neighbour words against them. A
 * context without variants fits any neighbours. extractContext discards earlier variants, so the
 * same object can be read again.
 */
#include <core/resource/resource/dictionary/data/context.h>

#include <base/assert.h>
#include <base/log/log.h>

#include <algorithm>

namespace tts { namespace engine { namespace dictionary {

namespace {

const CodePoint kVariantSeparator = ',';

}

Context::Context(AllocatorBase& allocator)
    : m_variants(StlAllocator<ContextVariant>(allocator))
{
}

void Context::extractContext(const EntityLog& log, ContextPosition pos, const String& text)
{
    // Clearing first lets a re-read replace the old variants. Empty text leaves the context empty,
    // and isMatch then accepts anything.
    m_variants.clear();
    if (text.isEmpty())
        return;
    std::vector<String> pieces;
    text.split(kVariantSeparator, pieces);
    for (const String& piece : pieces)
    {
        // Each variant is built with the engine allocator held by the vector, then parsed in
        // place.
        m_variants.emplace_back(m_variants.get_allocator().engineAllocator());
        m_variants.back().extractVariant(log, pos, piece);
        // A blank variant is as empty as a missing one: it would fit any
        // neighbours at all.
        if (m_variants.back().isEmpty())
        {
            log.error() << "Context is empty: '" << text << "'.";
            TTS_ASSERT(false && "Context is empty.");
        }
    }
}

bool Context::isMatch(WordIterator first, WordIterator last) const
{
    // Example: "в, на" gives two variants; neighbours ending in "на" fit through the second, even
    // though the first fails.
    return m_variants.empty()
        || std::any_of(m_variants.begin(), m_variants.end(), [&](const ContextVariant& variant) { return variant.isEqual(first, last); });
}

} } }
