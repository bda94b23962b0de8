/*
 * Indexes the trimmed lines of a word list by their text, numbering them in file order. It answers
 * whether a word is listed, and where in the word begins the earliest-listed entry that the word
 * ends with.
 */
#include <core/resource/resource/dictionary/simple_dictionary.h>

#include <core/resource/resource/dictionary/dictionary_lines.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

SimpleDictionary::SimpleDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                                   FileSystemInterface& fileSystem, const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_entries(allocator)
{
    std::vector<String> lines;
    dictionary::readDictionaryLines(allocator, fileSystem, parameters::text(parameters, "path"), lines);
    // The line number is the entry number, so a smaller number means an earlier line.
    for (std::size_t i = 0; i < lines.size(); ++i)
        m_entries.add(lines[i].view(), i);
}

bool SimpleDictionary::contains(const String& word) const
{
    return m_entries.findFirst(word.view()).isSet();
}

std::size_t SimpleDictionary::findSuffix(const String& word) const
{
    std::size_t result = word.charCount();
    IndexPosition firstEntry;
    // Every suffix is looked up, longest first, and the suffix whose entry comes earliest in the
    // file wins, not the longest one. For "abcd", with "cd" at entry 2 and "bcd" at entry 5, the
    // result is 2.
    dictionary::forEachSuffix(word, [&](std::string_view suffix, std::size_t begin) {
        const IndexPosition entry = m_entries.findFirst(suffix);
        if (entry.isSet() && (!firstEntry.isSet() || entry.getPosition() < firstEntry.getPosition()))
        {
            firstEntry = entry;
            result = begin;
        }
    });
    return result;
}

} }
