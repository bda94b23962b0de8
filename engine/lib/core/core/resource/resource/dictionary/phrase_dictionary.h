#pragma once

#include <base/memory/stl_allocator.h>
#include <base/string/string.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource/dictionary/key_index.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

#include <deque>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;

// A list of phrases (blob named by "path"): every line is one phrase, its
// words separated by whitespace ("потому что").
class PhraseDictionary : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_PHRASE_DICTIONARY;

    PhraseDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources, FileSystemInterface& fileSystem,
                     const DataBranch& parameters);

    // Whether some phrase is the words starting at `position` (more words
    // may follow it).
    bool matchFrom(const dictionary::WordList& words, dictionary::WordIterator position) const;

    // Whether some phrase is the words ending just before `position`.
    bool matchUpTo(const dictionary::WordList& words, dictionary::WordIterator position) const;

private:
    using Phrase = dictionary::WordList;

    std::deque<Phrase, StlAllocator<Phrase>> m_phrases;
    dictionary::KeyIndex m_byFirstWord;
    dictionary::KeyIndex m_byLastWord;
};

using PhraseDictionaryRunTime = ResourceRunTimeOf<PhraseDictionary>;

} }
