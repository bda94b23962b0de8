/*
 * Loads context stress entries into PatternEntries, indexed by the pattern of each entry's
 * stressed word. A lookup filters by pattern first and by context second, and the first entry in
 * file order that passes both gives the stress.
 */
#include <core/resource/resource/dictionary/stress/context_stress_dictionary.h>

#include <base/assert.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

using dictionary::ContextEntry;
using dictionary::CuttingWord;
using dictionary::StressCuttingWord;

ContextStressDictionary::ContextStressDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                                                 FileSystemInterface& fileSystem, const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_entries(allocator)
{
    m_entries.load(fileSystem, parameters::text(parameters, "path"),
                   [this](const String& line, ContextEntry<StressCuttingWord>& entry) -> const CuttingWord& {
                       // The returned pattern is what PatternEntries indexes; the contexts are
                       // checked only at lookup time.
                       entry.extractEntry(log(), line);
                       return entry.word().pattern();
                   });
}

bool ContextStressDictionary::find(const dictionary::WordList& wordList, dictionary::WordIterator wordIt,
                                   IndexPosition& position) const
{
    TTS_ASSERT(wordList.end() != wordIt);
    position.reset();
    const ContextEntry<StressCuttingWord>* entry = m_entries.findFirst(
        *wordIt, [&](const ContextEntry<StressCuttingWord>& candidate) { return candidate.isContextMatch(wordList, wordIt); });
    // If the chosen entry yields no stress for the word, find returns false without trying later
    // entries.
    return entry && entry->word().findStress(*wordIt, position);
}

} }
