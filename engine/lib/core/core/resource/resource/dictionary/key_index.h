#pragma once

#include <base/memory/stl_allocator.h>
#include <base/string/string.h>
#include <base/type/index_position.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tts { namespace engine { namespace dictionary {

// The entries of a dictionary by their key text, so that a lookup costs one
// hash probe however large the dictionary is. Entries are numbered in file
// order; every key keeps all its entries in that order, duplicates included.
class KeyIndex
{
public:
    explicit KeyIndex(AllocatorBase& allocator);

    // Files `entry` under `key`; entries are added in increasing order.
    void add(std::string_view key, std::size_t entry);

    // The first entry with this key; unset when there is none.
    IndexPosition findFirst(std::string_view key) const;

    // Calls fn(entry) for the entries with this key, in file order.
    template <typename F>
    void forEach(std::string_view key, F fn) const
    {
        const Chain* chain = chainOf(key);
        if (!chain)
            return;
        for (std::size_t node = chain->first; node != kNone; node = m_nodes[node].next)
            fn(m_nodes[node].entry);
    }

    // Whether `predicate(entry)` holds for some entry with this key; tries
    // them in file order and stops at the first that passes.
    template <typename Predicate>
    bool anyOf(std::string_view key, Predicate predicate) const
    {
        const Chain* chain = chainOf(key);
        if (!chain)
            return false;
        for (std::size_t node = chain->first; node != kNone; node = m_nodes[node].next)
            if (predicate(m_nodes[node].entry))
                return true;
        return false;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The entries of one key, linked in file order through m_nodes.
    struct Chain
    {
        std::size_t first;
        std::size_t last;
    };

    struct Node
    {
        std::size_t entry;
        std::size_t next;
    };

    // The entries of the key; null when it has none. A key longer than
    // every key of the index is not even hashed: the prefixes and suffixes
    // of a word of many thousand letters are looked up one by one.
    const Chain* chainOf(std::string_view key) const;

    using Chains = std::unordered_map<std::string_view, Chain, std::hash<std::string_view>, std::equal_to<std::string_view>,
                                      StlAllocator<std::pair<const std::string_view, Chain>>>;

    // The key texts the map refers to; a deque never moves its elements.
    std::deque<String, StlAllocator<String>> m_keys;
    Chains m_chains;
    std::vector<Node, StlAllocator<Node>> m_nodes;
    // In bytes.
    std::size_t m_longestKey = 0;
};

// Calls fn(prefix) for every non-empty beginning of the word, shortest first.
template <typename F>
void forEachPrefix(const String& word, F fn)
{
    const std::string_view text = word.view();
    for (String::CharIterator it = word.charBegin(); it != word.charEnd();)
        fn(text.substr(0, (++it).byteOffset()));
}

// Calls fn(suffix, begin) for every non-empty ending of the word, longest
// first, with the index in code points where it begins.
template <typename F>
void forEachSuffix(const String& word, F fn)
{
    const std::string_view text = word.view();
    std::size_t begin = 0;
    for (String::CharIterator it = word.charBegin(); it != word.charEnd(); ++it, ++begin)
        fn(text.substr(it.byteOffset()), begin);
}

} } }
