#pragma once

#include <base/memory/stl_allocator.h>
#include <base/string/string.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tts { namespace engine {

class AllocatorBase;

// The results of one kind of lookup by table and key, for a database that
// never changes while it is open: a word that comes again costs no
// statement. Each table's results are forgotten when it holds kCapacity of
// them, so that the memory stays bounded over a long day of speech, and
// keys longer than kLongestKey bytes are never kept (the stems of a run of
// thousands of letters are looked up one by one, each once).
template <typename Result>
class LookupCache
{
public:
    static constexpr std::size_t kCapacity = 16384;
    static constexpr std::size_t kLongestKey = 256;

    explicit LookupCache(AllocatorBase& allocator) : m_allocator(allocator), m_tables(StlAllocator<TableEntry>(allocator)) {}

    // The result of the lookup; null when it was not made (or was forgotten).
    const Result* find(const String& table, const String& key) const
    {
        const auto results = m_tables.find(table);
        if (results == m_tables.end())
            return nullptr;
        const auto result = results->second.find(key);
        return result == results->second.end() ? nullptr : &result->second;
    }

    void add(const String& table, const String& key, const Result& result)
    {
        if (key.byteLength() > kLongestKey)
            return;
        auto results = m_tables.find(table);
        if (results == m_tables.end())
            results = m_tables.emplace(String(table, m_allocator), Results(0, Hash(), std::equal_to<String>(), StlAllocator<ResultEntry>(m_allocator))).first;
        if (results->second.size() >= kCapacity)
            results->second.clear();
        results->second.emplace(String(key, m_allocator), result);
    }

private:
    struct Hash
    {
        std::size_t operator()(const String& text) const { return std::hash<std::string_view>()(text.view()); }
    };

    using ResultEntry = std::pair<const String, Result>;
    using Results = std::unordered_map<String, Result, Hash, std::equal_to<String>, StlAllocator<ResultEntry>>;
    using TableEntry = std::pair<const String, Results>;

    AllocatorBase& m_allocator;
    std::map<String, Results, std::less<String>, StlAllocator<TableEntry>> m_tables;
};

} }
