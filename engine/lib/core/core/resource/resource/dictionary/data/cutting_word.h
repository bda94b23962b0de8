#pragma once

#include <base/string/string.h>

#include <cstddef>

namespace tts { namespace engine {

class AllocatorBase;
class EntityLog;

namespace dictionary {

// The wildcard of dictionary patterns.
const CodePoint kWildcard = '*';

// Where a pattern's value lies in a word it matched: code points [begin, end).
struct MatchRange
{
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Replaces the letters of `word` in the range by `replacement`.
void replaceRange(String& word, const MatchRange& range, const String& replacement);

// A word pattern of a dictionary entry with "*" as wildcard at its start
// and/or end: "дом" is that word, "дом*" any word starting with "дом",
// "*дом" any word ending with it, "*дом*" any word containing it and "*"
// alone any word. An empty text matches only the empty word.
class CuttingWord
{
public:
    enum MatchKind
    {
        MK_UNDEFINED,
        MK_WHOLE,
        MK_PREFIX,
        MK_SUFFIX,
        MK_CONTAINS
    };

    explicit CuttingWord(AllocatorBase& allocator);

    // Reads the pattern from its text. "**" and a "*" inside the word are
    // logged as Errors and fail an assertion.
    void extractWord(const EntityLog& log, const String& text);

    bool match(const String& word) const;
    // Also reports where the value lies in the word: all of it for whole
    // words and for "*" alone, its first letters for prefixes, its last
    // letters for suffixes, the first occurrence for the contains kind.
    bool match(const String& word, MatchRange& range) const;

    const String& value() const { return m_value; }
    std::size_t length() const { return m_length; }
    MatchKind kind() const { return m_kind; }
    // "*" alone, the pattern every word matches.
    bool isAnyWord() const { return m_kind == MK_CONTAINS && m_value.isEmpty(); }

private:
    String m_value;
    std::size_t m_length = 0;
    MatchKind m_kind = MK_UNDEFINED;
};

} } }
