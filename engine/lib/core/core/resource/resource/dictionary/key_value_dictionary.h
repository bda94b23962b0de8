#pragma once

#include <base/memory/stl_allocator.h>
#include <base/string/string.h>
#include <core/resource/resource/dictionary/key_index.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

#include <deque>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;

// Key-value pairs from an XML blob (named by "path") of the shape
// <root><element><key>…</key><value>…</value></element>…</root>, in file order.
class KeyValueDictionary : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_KEY_VALUE_DICTIONARY;

    KeyValueDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources, FileSystemInterface& fileSystem,
                       const DataBranch& parameters);

    // The value of the first pair, in file order, with this key. `value` is
    // cleared first.
    bool find(const String& key, String& value) const;

private:
    void load(const String& text);

    std::deque<String, StlAllocator<String>> m_values;
    dictionary::KeyIndex m_keys;
};

using KeyValueDictionaryRunTime = ResourceRunTimeOf<KeyValueDictionary>;

} }
