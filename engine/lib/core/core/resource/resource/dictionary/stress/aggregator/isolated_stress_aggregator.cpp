/*
 * Queries up to three isolated stress dictionaries in a fixed order and returns the first answer.
 * Each dictionary is an optional resource fetched by name when this one is built, and findIn skips
 * any that is absent. The lookup order in find, user dictionary first, then the stem and ending
 * tables, then the base table, lets user entries take precedence over the others.
 */
#include <core/resource/resource/dictionary/stress/aggregator/isolated_stress_aggregator.h>

#include <core/resource/resource/dictionary/stress/old_format_stress_dictionary.h>
#include <core/resource/resource/dictionary/stress/simple_stress_db_dictionary.h>
#include <core/resource/resource/dictionary/stress/simple_stress_dictionary.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

namespace {

template <typename Dictionary>
bool findIn(const boost::shared_ptr<Dictionary>& dictionary, const String& word, IndexPosition& position)
{
    // A null dictionary counts as not knowing the word, so the chain moves on to the next
    // dictionary.
    return dictionary && dictionary->find(word, position);
}

}

IsolatedStressWordDictionaryAggregator::IsolatedStressWordDictionaryAggregator(AllocatorBase& allocator, const char* name,
                                                                               ResourceManager& resources,
                                                                               FileSystemInterface& fileSystem,
                                                                               const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_baseStressDict(parameters::optionalResource<SimpleStressDbDictionary>(resources, parameters, "baseStressDict"))
    , m_oldFormatStressDict(parameters::optionalResource<OldFormatStressDictionary>(resources, parameters, "oldFormatStressDict"))
    , m_userStressDict(parameters::optionalResource<SimpleStressDictionary>(resources, parameters, "userStressDict"))
{
}

bool IsolatedStressWordDictionaryAggregator::find(const String& word, IndexPosition& position) const
{
    position.reset();
    // || stops at the first dictionary that returns true. Because position is reset here, it is
    // still unset on return when no dictionary is configured.
    return findIn(m_userStressDict, word, position) || findIn(m_oldFormatStressDict, word, position)
        || findIn(m_baseStressDict, word, position);
}

} }
