#pragma once

#include <base/string/string.h>
#include <core/resource/resource/dictionary/data/context.h>
#include <core/resource/resource/dictionary/data/split_by_context.h>
#include <core/resource/resource/dictionary/data/word_list.h>

#include <iterator>

namespace tts { namespace engine {

class AllocatorBase;
class EntityLog;

namespace dictionary {

// A dictionary entry written in the context syntax, "(в, на) дом (по *)":
// an entry word of type Word (a pattern with an `extractWord(log, text)`)
// that applies only between fitting neighbours.
template <typename Word>
class ContextEntry
{
public:
    explicit ContextEntry(AllocatorBase& allocator)
        : m_word(allocator)
        , m_left(allocator)
        , m_right(allocator)
    {
    }

    // Reads the entry from its line; format errors are logged as Errors and
    // fail an assertion.
    void extractEntry(const EntityLog& log, const String& line)
    {
        String text(line.allocator());
        splitByContext(line.allocator(), log, line, text, m_left, m_right);
        m_word.extractWord(log, text);
    }

    // Whether the words before `wordIt` fit the left context and the words
    // after it the right one.
    bool isContextMatch(const WordList& words, WordIterator wordIt) const
    {
        return m_left.isMatch(words.begin(), wordIt) && m_right.isMatch(std::next(wordIt), words.end());
    }

    const Word& word() const { return m_word; }
    const Context& leftContext() const { return m_left; }
    const Context& rightContext() const { return m_right; }

private:
    Word m_word;
    Context m_left;
    Context m_right;
};

} } }
