#pragma once

#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/data/stress_cutting_word.h>
#include <core/resource/resource/dictionary/pattern_entries.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;

// User words and word patterns with their stress marks ("за+мок",
// "*о+сть"), one per line of the text dictionary named by "path".
class SimpleStressDictionary : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_SIMPLE_STRESS_DICTIONARY;

    SimpleStressDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                           FileSystemInterface& fileSystem, const DataBranch& parameters);

    // The stress of the first entry, in file order, that matches the word
    // and has a stress to give. `position` is reset first.
    bool find(const String& word, IndexPosition& position) const;

private:
    dictionary::PatternEntries<dictionary::StressCuttingWord> m_entries;
};

using SimpleStressDictionaryRunTime = ResourceRunTimeOf<SimpleStressDictionary>;

} }
