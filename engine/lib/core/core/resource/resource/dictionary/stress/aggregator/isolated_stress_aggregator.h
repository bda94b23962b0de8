#pragma once

#include <base/type/index_position.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class OldFormatStressDictionary;
class ResourceManager;
class SimpleStressDbDictionary;
class SimpleStressDictionary;
class String;

// The stress of a word out of context: asks the user dictionary
// ("userStressDict"), then the stem and ending tables
// ("oldFormatStressDict"), then the word table ("baseStressDict"). Each
// leaf is optional and names a resource built before this one.
class IsolatedStressWordDictionaryAggregator : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_ISOLATED_STRESS_DICTIONARY;

    IsolatedStressWordDictionaryAggregator(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                                           FileSystemInterface& fileSystem, const DataBranch& parameters);

    // The answer of the first configured dictionary that knows the word.
    // `position` is reset first.
    bool find(const String& word, IndexPosition& position) const;

private:
    boost::shared_ptr<SimpleStressDbDictionary> m_baseStressDict;
    boost::shared_ptr<OldFormatStressDictionary> m_oldFormatStressDict;
    boost::shared_ptr<SimpleStressDictionary> m_userStressDict;
};

using IsolatedStressWordDictionaryAggregatorRunTime = ResourceRunTimeOf<IsolatedStressWordDictionaryAggregator>;

} }
