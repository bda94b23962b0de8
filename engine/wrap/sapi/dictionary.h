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
// values are lower-cased. A value "=replacement" makes the key an
// ECMAScript regular expression, used as written; "$n" in the replacement
// inserts group n.
class Dictionary : public ConfReader::IEventSink
{
public:
    explicit Dictionary(FileLog& log = FileLog::Instance());

    // Adds the line's entry; a key that is already present keeps its first
    // entry. A line with an empty key or value, or with a carriage return,
    // line feed, tab, vertical tab or bell in either, is ignored. Always
    // true.
    bool OnOption(ConfReader& reader) override;

    void Clear();
    std::size_t Count() const;

    // Applies every entry to `text`, each to the text the ones before it
    // left, and returns the number of replacements. A regular expression
    // that does not compile, or that the library gives up on, throws
    // std::runtime_error and leaves `text` unchanged: the text fails, the
    // dictionary stays as it is.
    std::size_t Apply(std::wstring& text) const;

private:
    struct Entry
    {
        std::wstring value;
        // Set for a regular-expression entry, whose key is the pattern.
        std::optional<DictionaryPattern> pattern;
        // A plain key must begin (end) at a word boundary.
        bool startsWith;
        bool endsWith;
    };

    static std::size_t ReplacePlain(std::wstring& text, const std::wstring& key, const Entry& entry);

    FileLog& m_log;
    // Entries are applied in descending order of their keys' characters, so
    // that a key comes before every key that is a prefix of it (аб before
    // а).
    std::map<std::wstring, Entry, std::greater<std::wstring>> m_entries;
};

}
