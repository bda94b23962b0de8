/*
 * Holds one context variant as a sequence of word patterns and compares it with the neighbour
 * words. A left variant is aligned to the end of the neighbour range, nearest the entry word. A
 * right variant is aligned to its start.
 */
#include <core/resource/resource/dictionary/data/context_variant.h>

#include <base/assert.h>

#include <algorithm>
#include <iterator>

namespace tts { namespace engine { namespace dictionary {

namespace {

// Adapter for std::equal, which passes the element of the first range (a pattern) first and the
// neighbour word second.
bool isMatch(const CuttingWord& pattern, const String& word)
{
    return pattern.match(word);
}

}

ContextVariant::ContextVariant(AllocatorBase& allocator)
    : m_words(StlAllocator<CuttingWord>(allocator))
{
}

void ContextVariant::extractVariant(const EntityLog& log, ContextPosition pos, const String& text)
{
    m_pos = pos;
    // Cleared so that re-reading replaces the patterns instead of appending to them.
    m_words.clear();
    // Splitting at whitespace leaves every word trimmed.
    std::vector<String> pieces;
    text.split(pieces);
    for (const String& piece : pieces)
    {
        m_words.emplace_back(m_words.get_allocator().engineAllocator());
        m_words.back().extractWord(log, piece);
    }
}

bool ContextVariant::isEqual(WordIterator first, WordIterator last) const
{
    TTS_ASSERT(CP_UNDEFINED != m_pos && "Not initializing context can't be used.");
    // With no neighbours on this side, a variant fits only if one of its patterns is "*". So "по
    // *" as a right context also fits a word at the very end.
    if (first == last)
        return std::any_of(m_words.begin(), m_words.end(), [](const CuttingWord& pattern) { return pattern.isAnyWord(); });
    // Fewer neighbours than patterns can never fit. This also keeps std::equal from reading past
    // the range.
    if (static_cast<std::size_t>(std::distance(first, last)) < m_words.size())
        return false;
    if (m_pos == CP_LEFT)
        return std::equal(m_words.rbegin(), m_words.rend(), std::make_reverse_iterator(last), isMatch);
    return std::equal(m_words.begin(), m_words.end(), first, isMatch);
}

} } }
