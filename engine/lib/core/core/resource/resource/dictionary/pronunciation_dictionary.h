#pragma once

#include <base/string/string.h>
#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/data/cutting_word.h>
#include <core/resource/resource/dictionary/data/stress_word.h>
#include <core/resource/resource/dictionary/pattern_entries.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;

// Spellings that the letter rules do not pronounce right (blob named by
// "path"): every line is "pattern = replacement", such as "что = што",
// "его = ево+" (with the stress mark of the replacement) or "*ого = ово"
// (the ending alone is replaced).
class PronunciationDictionary : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_STRESS_PAIR_DICTIONARY;

    PronunciationDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources, FileSystemInterface& fileSystem,
                            const DataBranch& parameters);

    // For the first entry, in file order, whose pattern matches the word:
    // the word with the matched letters replaced by the entry's replacement,
    // and the replacement's stress counted in that text (unset when the
    // replacement has none). Both outputs are cleared first.
    bool find(const String& word, String& text, IndexPosition& stress) const;

private:
    struct Entry
    {
        explicit Entry(AllocatorBase& allocator) : pattern(allocator), replacement(allocator) {}

        dictionary::CuttingWord pattern;
        dictionary::StressWord replacement;
    };

    dictionary::PatternEntries<Entry> m_entries;
};

using PronunciationDictionaryRunTime = ResourceRunTimeOf<PronunciationDictionary>;

} }
