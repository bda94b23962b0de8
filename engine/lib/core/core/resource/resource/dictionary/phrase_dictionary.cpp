/*
 * Holds phrases as word lists and tells whether one of them starts or ends at a given point of a
 * word list. Each phrase is indexed twice, by its first word and by its last word. matchFrom
 * therefore tries only phrases whose first word is the word at the position, and matchUpTo only
 * phrases whose last word is the word before it. Candidates are tried in file order and compared
 * word by word.
 */
#include <core/resource/resource/dictionary/phrase_dictionary.h>

#include <core/resource/resource/dictionary/dictionary_lines.h>
#include <core/tools/parameters.h>

#include <algorithm>
#include <iterator>

namespace tts { namespace engine {

PhraseDictionary::PhraseDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                                   FileSystemInterface& fileSystem, const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_phrases(StlAllocator<Phrase>(allocator))
    , m_byFirstWord(allocator)
    , m_byLastWord(allocator)
{
    std::vector<String> lines;
    dictionary::readDictionaryLines(allocator, fileSystem, parameters::text(parameters, "path"), lines);
    for (const String& line : lines)
    {
        // A kept line is never blank, so every phrase has a first and a last word.
        m_phrases.emplace_back();
        line.split(m_phrases.back());
        // m_phrases.size() - 1 is the slot just filled. Both indexes store that same number, so
        // they refer to one phrase in the deque.
        m_byFirstWord.add(m_phrases.back().front().view(), m_phrases.size() - 1);
        m_byLastWord.add(m_phrases.back().back().view(), m_phrases.size() - 1);
    }
}

bool PhraseDictionary::matchFrom(const dictionary::WordList& words, dictionary::WordIterator position) const
{
    // At the end of the list there is no word to look up.
    if (position == words.end())
        return false;
    // Counts the words from position to the end, position included: with 5 words and position at
    // the fourth, this gives 2.
    const auto available = static_cast<std::size_t>(std::distance(position, words.end()));
    return m_byFirstWord.anyOf(position->view(), [&](std::size_t i) {
        const Phrase& phrase = m_phrases[i];
        // The length check runs first, so std::equal never reads past the end of the list.
        return phrase.size() <= available && std::equal(phrase.begin(), phrase.end(), position);
    });
}

bool PhraseDictionary::matchUpTo(const dictionary::WordList& words, dictionary::WordIterator position) const
{
    // At the beginning of the list there is no preceding word.
    if (position == words.begin())
        return false;
    // Counts the words before position: with position at the fourth of 5 words, this gives 3.
    const auto available = static_cast<std::size_t>(std::distance(words.begin(), position));
    return m_byLastWord.anyOf(std::prev(position)->view(), [&](std::size_t i) {
        const Phrase& phrase = m_phrases[i];
        // Compares backwards from the last word; the reverse iterator made from position starts at
        // the word just before it.
        return phrase.size() <= available && std::equal(phrase.rbegin(), phrase.rend(), std::make_reverse_iterator(position));
    });
}

} }
