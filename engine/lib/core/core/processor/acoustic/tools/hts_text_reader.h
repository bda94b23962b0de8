#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tts { namespace engine { namespace labToSpeech {

// Reads one file of a voice (trees, a window) token by token the way
// hts_engine does, and notices what would derail the synthesiser: a token
// longer than its buffer, a quote never closed (it then reads past the end
// for ever), or a byte that no text holds (NUL and 0xFF, which its readers
// take for the ends of strings and files). From such damage on the reader
// gives no more tokens.
class HtsTextReader
{
public:
    explicit HtsTextReader(std::string_view text) : m_text(text) {}

    // The next token of a tree file: separated by blanks and line ends, or
    // quoted with ' or "; a ',' in front of a token is a token of its own.
    std::optional<std::string_view> patternToken();

    // The next token of a window file: separated by blanks, tabs and line ends.
    std::optional<std::string_view> token();

    // Reads a question as the synthesiser does: its name, then "{", patterns
    // separated by "," and "}". False when the file ends before that.
    bool readQuestion();

    bool isDamaged() const { return m_damaged; }

private:
    bool atEnd() const { return m_index >= m_text.size(); }
    char next() { return m_text[m_index++]; }
    // The token [begin, end) unless it is damaged.
    std::optional<std::string_view> checked(std::size_t begin, std::size_t end);
    std::optional<std::string_view> damage();

    std::string_view m_text;
    std::size_t m_index = 0;
    bool m_damaged = false;
};

} } }
