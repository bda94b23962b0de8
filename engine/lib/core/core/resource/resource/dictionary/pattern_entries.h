#pragma once

#include <base/memory/stl_allocator.h>
#include <base/string/string.h>
#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/cutting_word_index.h>
#include <core/resource/resource/dictionary/data/cutting_word.h>
#include <core/resource/resource/dictionary/dictionary_lines.h>

#include <cstddef>
#include <deque>
#include <vector>

namespace tts { namespace engine {

class FileSystemInterface;

namespace dictionary {

// The entries of a text dictionary whose lines are word patterns (with a
// stress, a yo form, a replacement or contexts), in file order, with an
// index over their patterns: a lookup gives the first entry in file order
// that matches, as a scan would, without trying every entry.
template <typename Entry>
class PatternEntries
{
public:
    explicit PatternEntries(AllocatorBase& allocator)
        : m_entries(StlAllocator<Entry>(allocator))
        , m_index(allocator)
    {
    }

    // Reads one entry from every kept line of the blob: `read(line, entry)`
    // fills an entry made with the allocator and returns its pattern.
    template <typename Read>
    void load(const FileSystemInterface& fileSystem, const String& path, Read read)
    {
        std::vector<String> lines;
        readDictionaryLines(m_entries.get_allocator().engineAllocator(), fileSystem, path, lines);
        for (const String& line : lines)
        {
            m_entries.emplace_back(m_entries.get_allocator().engineAllocator());
            m_index.add(read(line, m_entries.back()));
        }
    }

    // The first entry, in file order, whose pattern matches the word and
    // that `isAccepted(entry)` accepts; null when there is none.
    template <typename Accept>
    const Entry* findFirst(const String& word, Accept isAccepted) const
    {
        const IndexPosition found = m_index.findFirst(word, [&](std::size_t entry) { return isAccepted(m_entries[entry]); });
        return found.isSet() ? &m_entries[found.getPosition()] : nullptr;
    }

    // The first entry, in file order, whose pattern matches the word.
    const Entry* findFirst(const String& word) const
    {
        return findFirst(word, [](const Entry&) { return true; });
    }

private:
    std::deque<Entry, StlAllocator<Entry>> m_entries;
    CuttingWordIndex m_index;
};

} } }
