#pragma once

#include <base/string/string.h>
#include <base/type/index_position.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;
class RootFileSystem;

// Whole words with their stress, from the resource database table named by
// "table" (columns `Value` and `Stress`); queried on every lookup.
class SimpleStressDbDictionary : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_SIMPLE_STRESS_DB_DICTIONARY;

    SimpleStressDbDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                             FileSystemInterface& fileSystem, const DataBranch& parameters);

    // `position` is reset first.
    bool find(const String& word, IndexPosition& position) const;

private:
    const RootFileSystem& m_fileSystem;
    String m_table;
};

using SimpleStressDbDictionaryRunTime = ResourceRunTimeOf<SimpleStressDbDictionary>;

} }
