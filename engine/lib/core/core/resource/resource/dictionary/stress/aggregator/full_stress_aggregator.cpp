/*
 * Combines the optional context dictionary and the optional isolated dictionaries into one lookup.
 * Both are fetched from the resource manager when this resource is built. find asks the context
 * dictionary first and falls back to the isolated ones only when the context dictionary is absent
 * or returns false.
 */
#include <core/resource/resource/dictionary/stress/aggregator/full_stress_aggregator.h>

#include <base/assert.h>
#include <core/resource/resource/dictionary/stress/aggregator/isolated_stress_aggregator.h>
#include <core/resource/resource/dictionary/stress/context_stress_dictionary.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

FullStressDictionaryAggregator::FullStressDictionaryAggregator(AllocatorBase& allocator, const char* name,
                                                               ResourceManager& resources, FileSystemInterface& fileSystem,
                                                               const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_isolatedStressDict(
          parameters::optionalResource<IsolatedStressWordDictionaryAggregator>(resources, parameters, "IsolatedStressDictAggregator"))
    , m_contextStressDict(parameters::optionalResource<ContextStressDictionary>(resources, parameters, "ContextStressDict"))
{
}

bool FullStressDictionaryAggregator::find(const dictionary::WordList& wordList, dictionary::WordIterator wordIt,
                                          IndexPosition& position) const
{
    // The word at wordIt is dereferenced for the isolated lookup, so wordIt must not be the end.
    TTS_ASSERT(wordList.end() != wordIt);
    position.reset();
    // Short-circuiting gives context entries priority: once the context dictionary finds a stress,
    // the isolated dictionaries are not asked. The context lookup resets position itself, and so
    // does the isolated one.
    return (m_contextStressDict && m_contextStressDict->find(wordList, wordIt, position))
        || (m_isolatedStressDict && m_isolatedStressDict->find(*wordIt, position));
}

} }
