#pragma once

#include <core/resource/resource/dictionary/key_index.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

#include <cstddef>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;

// A plain word list (blob named by "path"): one entry per line, the whole
// trimmed line, in file order.
class SimpleDictionary : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_SIMPLE_DICTIONARY;

    SimpleDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources, FileSystemInterface& fileSystem,
                     const DataBranch& parameters);

    // Whether some entry equals the word.
    bool contains(const String& word) const;

    // Where, in code points, the first entry in file order that the word
    // ends with begins in the word; the word's length when none does.
    std::size_t findSuffix(const String& word) const;

private:
    dictionary::KeyIndex m_entries;
};

using SimpleDictionaryRunTime = ResourceRunTimeOf<SimpleDictionary>;

} }
