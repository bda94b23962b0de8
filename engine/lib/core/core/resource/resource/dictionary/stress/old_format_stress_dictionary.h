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

// Stress by stem and ending: a table of stems with their stress
// ("baseTable") and a table of the endings that may follow any stem
// ("endingsTable"), both in the resource database and queried on every
// lookup.
class OldFormatStressDictionary : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_OLD_FORMAT_STRESS_DICTIONARY;

    OldFormatStressDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                              FileSystemInterface& fileSystem, const DataBranch& parameters);

    // The stress of the longest stem the word starts with, provided the rest
    // of the word is a known ending; shorter stems are not tried once a stem
    // is found. `position` is reset first and stays unset when the result is
    // false.
    bool find(const String& word, IndexPosition& position) const;

private:
    const RootFileSystem& m_fileSystem;
    String m_baseTable;
    String m_endingsTable;
};

using OldFormatStressDictionaryRunTime = ResourceRunTimeOf<OldFormatStressDictionary>;

} }
