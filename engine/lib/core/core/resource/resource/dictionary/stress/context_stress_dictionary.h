#pragma once

#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/data/context_entry.h>
#include <core/resource/resource/dictionary/data/stress_cutting_word.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource/dictionary/pattern_entries.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;

// User stress entries that apply only between given neighbours, one per
// line of the text dictionary named by "path": "(на) замо+к".
class ContextStressDictionary : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_CONTEXT_STRESS_DICTIONARY;

    ContextStressDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                            FileSystemInterface& fileSystem, const DataBranch& parameters);

    // The stress of the word at `wordIt` given by the first entry, in file
    // order, whose pattern matches it and whose contexts fit the words
    // around it. `position` is reset first.
    bool find(const dictionary::WordList& wordList, dictionary::WordIterator wordIt, IndexPosition& position) const;

private:
    dictionary::PatternEntries<dictionary::ContextEntry<dictionary::StressCuttingWord>> m_entries;
};

using ContextStressDictionaryRunTime = ResourceRunTimeOf<ContextStressDictionary>;

} }
