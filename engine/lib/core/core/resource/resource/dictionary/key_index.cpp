/*
 * Builds the key index: each new key's text is copied once into m_keys and the hash map keys on
 * that copy, while entries sharing a key form a singly linked chain through m_nodes that grows at
 * its tail. Lookups go through chainOf, which turns away keys longer than any added key before
 * hashing them.
 */
#include <core/resource/resource/dictionary/key_index.h>

#include <algorithm>

namespace tts { namespace engine { namespace dictionary {

KeyIndex::KeyIndex(AllocatorBase& allocator)
    : m_keys(StlAllocator<String>(allocator))
    , m_chains(0, std::hash<std::string_view>(), std::equal_to<std::string_view>(), StlAllocator<std::pair<const std::string_view, Chain>>(allocator))
    , m_nodes(StlAllocator<Node>(allocator))
{
}

void KeyIndex::add(std::string_view key, std::size_t entry)
{
    // The node's number is the vector size before the push, so node numbers follow the order of
    // add calls.
    const std::size_t node = m_nodes.size();
    m_nodes.push_back({entry, kNone});
    const auto chain = m_chains.find(key);
    if (chain != m_chains.end())
    {
        // A repeated key: the new node is linked after the chain's tail, so entries 3 then 7 under
        // one key are walked as 3, 7.
        m_nodes[chain->second.last].next = node;
        chain->second.last = node;
        return;
    }
    // The incoming view may point into the caller's storage, so the text is copied into the deque
    // first and the map is keyed on the copy, which the deque never moves.
    m_keys.emplace_back(key.data(), key.size(), m_keys.get_allocator().engineAllocator());
    m_longestKey = std::max(m_longestKey, key.size());
    m_chains.emplace(m_keys.back().view(), Chain{node, node});
}

IndexPosition KeyIndex::findFirst(std::string_view key) const
{
    const Chain* chain = chainOf(key);
    // The chain's first node holds the earliest entry added for the key.
    return chain ? IndexPosition(m_nodes[chain->first].entry) : IndexPosition();
}

const KeyIndex::Chain* KeyIndex::chainOf(std::string_view key) const
{
    if (key.size() > m_longestKey)
        return nullptr;
    const auto chain = m_chains.find(key);
    return chain == m_chains.end() ? nullptr : &chain->second;
}

} } }
