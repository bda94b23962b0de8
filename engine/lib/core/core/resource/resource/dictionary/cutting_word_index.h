#pragma once

#include <base/memory/stl_allocator.h>
#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/data/cutting_word.h>
#include <core/resource/resource/dictionary/key_index.h>

#include <cstddef>
#include <vector>

namespace tts { namespace engine { namespace dictionary {

// The patterns of a dictionary's entries, found by the words they match
// without trying every entry: whole words by their text, prefixes and
// suffixes by each beginning and ending of the word; only the patterns that
// may lie anywhere in a word are tried one by one. Entries keep their file
// order, so a lookup gives the entry a scan in file order would give.
class CuttingWordIndex
{
public:
    explicit CuttingWordIndex(AllocatorBase& allocator);

    // Adds the pattern of the next entry; entries are numbered from 0 in
    // the order they are added.
    void add(const CuttingWord& pattern);

    // The first entry, in file order, whose pattern matches the word; unset
    // when none does.
    IndexPosition findFirst(const String& word) const;

    // The first entry, in file order, whose pattern matches the word and
    // that `isAccepted(entry)` accepts (its contexts fit, for instance).
    template <typename Accept>
    IndexPosition findFirst(const String& word, Accept isAccepted) const
    {
        std::vector<std::size_t> entries;
        collectMatches(word, entries);
        for (std::size_t entry : entries)
            if (isAccepted(entry))
                return IndexPosition(entry);
        return IndexPosition();
    }

private:
    struct AnywhereEntry
    {
        std::size_t entry;
        CuttingWord pattern;
    };

    // The entries whose pattern matches the word, in file order.
    void collectMatches(const String& word, std::vector<std::size_t>& entries) const;

    std::size_t m_count = 0;
    KeyIndex m_wholeWords;
    KeyIndex m_prefixes;
    KeyIndex m_suffixes;
    std::vector<AnywhereEntry, StlAllocator<AnywhereEntry>> m_anywhere;
};

} } }
