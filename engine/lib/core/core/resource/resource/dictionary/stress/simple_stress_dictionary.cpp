/*
 * Loads stress-marked words and patterns from a text dictionary at construction and answers
 * lookups from those entries in file order.
 */
#include <core/resource/resource/dictionary/stress/simple_stress_dictionary.h>

#include <core/tools/parameters.h>

namespace tts { namespace engine {

using dictionary::CuttingWord;
using dictionary::StressCuttingWord;

SimpleStressDictionary::SimpleStressDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                                               FileSystemInterface& fileSystem, const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_entries(allocator)
{
    // The loader hands each line to this lambda, which parses it into an entry and returns the
    // pattern that indexes it. Parse problems go to this resource's log.
    m_entries.load(fileSystem, parameters::text(parameters, "path"), [this](const String& line, StressCuttingWord& entry) -> const CuttingWord& {
        entry.extractWord(log(), line);
        return entry.pattern();
    });
}

bool SimpleStressDictionary::find(const String& word, IndexPosition& position) const
{
    position.reset();
    // `findFirst` yields the first entry whose pattern matches and whose `findStress` also
    // succeeds. A matching entry with no stress for this word is passed over.
    return m_entries.findFirst(word, [&](const StressCuttingWord& entry) { return entry.findStress(word, position); }) != nullptr;
}

} }
