#pragma once

#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class ContextStressDictionary;
class DataBranch;
class FileSystemInterface;
class IsolatedStressWordDictionaryAggregator;
class ResourceManager;

// The one stress source word stress placement sees: the context dictionary
// ("ContextStressDict") with the words around the word, then the isolated
// dictionaries ("IsolatedStressDictAggregator") with the word alone. Both
// leaves are optional and name resources built before this one.
class FullStressDictionaryAggregator : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_FULL_STRESS_DICTIONARY;

    FullStressDictionaryAggregator(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                                   FileSystemInterface& fileSystem, const DataBranch& parameters);

    // The stress of the word at `wordIt` among the words of its syntagma.
    // `position` is reset first.
    bool find(const dictionary::WordList& wordList, dictionary::WordIterator wordIt, IndexPosition& position) const;

private:
    boost::shared_ptr<IsolatedStressWordDictionaryAggregator> m_isolatedStressDict;
    boost::shared_ptr<ContextStressDictionary> m_contextStressDict;
};

using FullStressDictionaryAggregatorRunTime = ResourceRunTimeOf<FullStressDictionaryAggregator>;

} }
