#pragma once

#include <sapi/conf_reader.h>
#include <sapi/dictionary_pattern.h>
#include <sapi/file_log.h>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sapi {

// A language's user dictionary: what the voice says instead of a word or a
// pattern. It is the sink of the language's dictionary.txt files, whose
// options are keys and whose values are replacements; sections are ignored.
//
// A plain key is matched only at word boundaries (whitespace, NUL or the
// text's ends), unless it is written with a "*" on that side: "*кот" also
// matches the end of антрекот, "кот*" the start of котёнок. Plain keys and
// values are lower-cased. A value "=replacement" makes the key a regular
// expression (DictionaryPattern), used as written; "$n" in the replacement
// inserts group n.
//
// No entry can make the voice unusable: a pattern that does not compile is
// logged with its file and line when it is read and left out; a pattern
// that exceeds its budget of steps is logged and left out from then on by
// every dictionary of the process; and
// an entry that would make a text longer than kGrowthFactor times its
// length plus kMostAddedCharacters is logged and skipped for that text.
class Dictionary : public ConfReader::IEventSink
{
public:
    static constexpr std::size_t kGrowthFactor = 4;
    static constexpr std::size_t kMostAddedCharacters = 4096;

    explicit Dictionary(FileLog& log = FileLog::Instance());

    // Adds the line's entry; a key that is already present keeps its first
    // entry. A line with an empty key or value, or with a carriage return,
    // line feed, tab, vertical tab or bell in either, is ignored, and so is
    // a pattern that does not compile. Always true.
    bool OnOption(ConfReader& reader) override;

    void Clear();
    std::size_t Count() const;

    // Applies every entry to `text`, each to the text the ones before it
    // left, and returns the number of replacements. Never throws for an
    // entry: see the class comment for what happens to one that fails.
    std::size_t Apply(std::wstring& text);

private:
    struct Entry
    {
        std::wstring value;
        // Set for a regular-expression entry, whose key is the pattern.
        std::optional<DictionaryPattern> pattern;
        // A plain key must begin (end) at a word boundary.
        bool startsWith = false;
        bool endsWith = false;
        // A pattern that exceeded its budget is used no more.
        bool disabled = false;
    };

    // The replacements of a plain entry; nothing, and `text` unchanged,
    // when the result would be longer than `longestResult`.
    static std::optional<std::size_t> ReplacePlain(std::wstring& text, const std::wstring& key, const Entry& entry,
                                                   std::size_t longestResult);
    std::optional<std::size_t> ReplacePattern(std::wstring& text, const std::wstring& key, Entry& entry,
                                              std::size_t longestResult);

    FileLog& m_log;
    // Entries are applied in descending order of their keys' characters, so
    // that a key comes before every key that is a prefix of it (аб before
    // а).
    std::map<std::wstring, Entry, std::greater<std::wstring>> m_entries;
};

}
