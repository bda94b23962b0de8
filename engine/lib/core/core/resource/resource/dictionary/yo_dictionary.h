#pragma once

#include <base/string/string.h>
#include <core/resource/resource/dictionary/data/context_entry.h>
#include <core/resource/resource/dictionary/data/cutting_word.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource/dictionary/data/yo_word.h>
#include <core/resource/resource/dictionary/data/yo_word_with_context.h>
#include <core/resource/resource/dictionary/pattern_entries.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;
class RootFileSystem;

// Decides where a word typed with "е" takes "ё", from a table of the
// resource database ("baseTable": the typed word and the index of the letter
// that becomes "ё") and three text dictionaries: yo word patterns
// ("userDict"), yo word patterns that apply only between given neighbours
// ("userContextDict"), and words that keep their "е" between given
// neighbours ("userNotYoDict").
class YoDictionary : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_YO_DICTIONARY;

    YoDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources, FileSystemInterface& fileSystem,
                 const DataBranch& parameters);

    // The spelling of the word at `wordIt` among the words of its segment:
    // true with the word to use (with "ё", or unchanged where it keeps "е"),
    // false when no source knows the word. The table decides first, then
    // the words that keep "е", then the yo words with context, then the
    // plain yo words. `replacedWord` is cleared first.
    bool find(const dictionary::WordList& wordList, dictionary::WordIterator wordIt, String& replacedWord) const;

private:
    bool findInTable(const String& word, String& replacedWord) const;

    const RootFileSystem& m_fileSystem;
    String m_table;
    dictionary::PatternEntries<dictionary::YoWord> m_yoWords;
    dictionary::PatternEntries<dictionary::YoWordWithContext> m_contextYoWords;
    dictionary::PatternEntries<dictionary::ContextEntry<dictionary::CuttingWord>> m_notYoWords;
};

using YoDictionaryRunTime = ResourceRunTimeOf<YoDictionary>;

} }
