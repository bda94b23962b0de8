/*
 * Indexes the patterns of dictionary entries by kind, so that finding a word's matches does not
 * mean testing every entry. Whole-word and undefined patterns go into one key index, prefixes and
 * suffixes into two more, and contains patterns into a plain list that is scanned. Entry numbers
 * come from a running counter in add. Lookups collect numbers from all four stores, then sort them
 * back into add order.
 */
#include <core/resource/resource/dictionary/cutting_word_index.h>

#include <algorithm>

namespace tts { namespace engine { namespace dictionary {

CuttingWordIndex::CuttingWordIndex(AllocatorBase& allocator)
    : m_wholeWords(allocator)
    , m_prefixes(allocator)
    , m_suffixes(allocator)
    , m_anywhere(StlAllocator<AnywhereEntry>(allocator))
{
}

void CuttingWordIndex::add(const CuttingWord& pattern)
{
    // The number is taken before the switch, so every pattern of every kind uses one number and
    // stays aligned with its entry.
    const std::size_t entry = m_count++;
    switch (pattern.kind())
    {
    // An undefined pattern comes from empty text and has an empty value, so keeping it with whole
    // words matches only the empty word, as CuttingWord::match does.
    case CuttingWord::MK_UNDEFINED:
    case CuttingWord::MK_WHOLE:
        m_wholeWords.add(pattern.value().view(), entry);
        break;
    case CuttingWord::MK_PREFIX:
        m_prefixes.add(pattern.value().view(), entry);
        break;
    case CuttingWord::MK_SUFFIX:
        m_suffixes.add(pattern.value().view(), entry);
        break;
    case CuttingWord::MK_CONTAINS:
        m_anywhere.push_back({entry, pattern});
        break;
    }
}

IndexPosition CuttingWordIndex::findFirst(const String& word) const
{
    return findFirst(word, [](std::size_t) { return true; });
}

void CuttingWordIndex::collectMatches(const String& word, std::vector<std::size_t>& entries) const
{
    const auto collect = [&entries](std::size_t entry) { entries.push_back(entry); };
    m_wholeWords.forEach(word.view(), collect);
    forEachPrefix(word, [&](std::string_view prefix) { m_prefixes.forEach(prefix, collect); });
    forEachSuffix(word, [&](std::string_view suffix, std::size_t) { m_suffixes.forEach(suffix, collect); });
    for (const AnywhereEntry& anywhere : m_anywhere)
        if (anywhere.pattern.match(word))
            entries.push_back(anywhere.entry);
    // The stores are visited in a fixed order (whole, prefix, suffix, anywhere), so numbers arrive
    // out of order; sorting makes the first accepted number the earliest entry.
    std::sort(entries.begin(), entries.end());
}

} } }
