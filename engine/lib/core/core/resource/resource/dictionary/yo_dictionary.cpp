/*
 * Decides the yo spelling of a word from one database table and three pattern dictionaries, all
 * set up at construction. `find` tries the sources in a fixed order and returns from the first
 * that knows the word. The words that keep ye and the yo words with context are matched against
 * the word's neighbours through the word list and iterator.
 */
#include <core/resource/resource/dictionary/yo_dictionary.h>

#include <base/assert.h>
#include <base/file/root_file_system.h>
#include <base/string/symbol_tools.h>
#include <core/resource/resource/resource_files.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

using dictionary::ContextEntry;
using dictionary::CuttingWord;
using dictionary::YoWord;
using dictionary::YoWordWithContext;

YoDictionary::YoDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources, FileSystemInterface& fileSystem,
                           const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_fileSystem(rootFileSystem(fileSystem))
    , m_table(parameters::text(parameters, "baseTable"), allocator)
    , m_yoWords(allocator)
    , m_contextYoWords(allocator)
    , m_notYoWords(allocator)
{
    m_fileSystem.checkTable(m_table);
    // Each loader parses a line into its entry type and returns the pattern that indexes it. For
    // the not-yo entries, the word itself is that pattern.
    m_yoWords.load(fileSystem, parameters::text(parameters, "userDict"), [this](const String& line, YoWord& entry) -> const CuttingWord& {
        entry.extractWord(log(), line);
        return entry.pattern();
    });
    m_contextYoWords.load(fileSystem, parameters::text(parameters, "userContextDict"),
                          [this](const String& line, YoWordWithContext& entry) -> const CuttingWord& {
                              entry.extractEntry(log(), line);
                              return entry.word().pattern();
                          });
    m_notYoWords.load(fileSystem, parameters::text(parameters, "userNotYoDict"),
                      [this](const String& line, ContextEntry<CuttingWord>& entry) -> const CuttingWord& {
                          entry.extractEntry(log(), line);
                          return entry.word();
                      });
}

bool YoDictionary::find(const dictionary::WordList& wordList, dictionary::WordIterator wordIt, String& replacedWord) const
{
    // `wordIt` must point at a word of `wordList`: it is dereferenced here and passed to the
    // context checks.
    TTS_ASSERT(wordList.end() != wordIt);
    replacedWord.clear();
    const String& word = *wordIt;
    if (findInTable(word, replacedWord))
        return true;

    const auto contextFits = [&](const auto& entry) { return entry.isContextMatch(wordList, wordIt); };
    // A fitting not-yo entry returns the word unchanged with `true`. This keeps the yo
    // dictionaries from giving the word a yo.
    if (m_notYoWords.findFirst(word, contextFits))
    {
        replacedWord = word;
        return true;
    }
    // Only the first entry whose context fits is asked. If its `getReplacedWord` fails, `find`
    // returns that result without trying the plain yo words.
    if (const YoWordWithContext* entry = m_contextYoWords.findFirst(word, contextFits))
        return entry->getReplacedWord(wordList, wordIt, replacedWord);
    // Plain yo words match on the word alone, with no context test.
    if (const YoWord* entry = m_yoWords.findFirst(word))
        return entry->getReplacedWord(word, replacedWord);
    return false;
}

bool YoDictionary::findInTable(const String& word, String& replacedWord) const
{
    String replacement(allocator());
    if (!m_fileSystem.findYoReplacement(m_table, word, replacement))
        return false;

    // The index is read from the leading decimal digits; once it reaches the
    // word's length it can only be wrong, so reading stops growing it.
    const std::size_t length = word.charCount();
    std::size_t index = 0;
    std::size_t digits = 0;
    // For a five-letter word and the replacement "12abc": '1' gives 1 and '2' gives 12, and
    // reading stops at 'a'. Since 12 ≥ 5, the row is rejected. The replacement "3" gives index 3,
    // which is accepted.
    for (String::CharIterator it = replacement.charBegin(); it != replacement.charEnd() && symbol::isDigit(*it); ++it, ++digits)
        if (index < length)
            index = index * 10 + (*it - '0');
    // A replacement that starts with a non-digit leaves `digits` at 0 and is rejected like an
    // out-of-range index.
    if (digits == 0 || index >= length)
    {
        // A data error of the table: the row is ignored and the user
        // dictionaries decide.
        log().warning() << "Yo replacement '" << replacement << "' is not a letter index of '" << word << "' word.";
        return false;
    }
    replacedWord = word;
    // `advanceChar` walks letters, not bytes, so the index counts characters just as `charCount`
    // did.
    replacedWord.replaceChar(replacedWord.advanceChar(replacedWord.charBegin(), static_cast<long>(index)), dictionary::kYoLetter);
    return true;
}

} }
