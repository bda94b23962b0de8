#pragma once

#include <cstddef>
#include <string_view>

namespace tts { namespace engine {

// Steps through a text that may carry markup one item at a time: a
// character of text, a character or entity reference, or a piece of markup
// (start, end or empty element tag; comment, CDATA section, processing
// instruction or declaration). It reads just enough of the markup to tell
// where items begin and end, so that a text can be cut between two items
// without breaking a tag; the markup itself is parsed later, by the tag
// extraction. A '<' or '&' that starts nothing well formed is a text
// character, and so is each byte of a broken UTF-8 sequence. A tag ends at
// the first '>' (a '>' inside a quoted attribute value is not looked for).
//
// Items are asked for from the start of the text towards its end; asking
// again a little way back is cheap, so the whole text is read in linear time.
class MarkupScanner
{
public:
    enum class Kind
    {
        Character, // one code point of text (`codePoint` holds it)
        Reference, // "&name;" or "&#number;", one character of text
        StartTag,  // "<name ...>" (`name` holds the element's name)
        EndTag,    // "</name>"
        EmptyTag,  // "<name .../>"
        Other,     // comment, CDATA section, processing instruction, declaration
    };

    struct Item
    {
        Kind kind;
        std::size_t begin; // byte offset in the text
        std::size_t end;
        char32_t codePoint;
        std::string_view name;
    };

    explicit MarkupScanner(std::string_view text);

    // The item that starts at byte `position` (below the text's length).
    Item itemAt(std::size_t position) const;

private:
    // Where `terminator` next occurs at or after a position. It remembers
    // its last answer, so that searches moving forward read each byte once.
    class NextOccurrence
    {
    public:
        explicit NextOccurrence(std::string_view terminator) : m_terminator(terminator) {}
        std::size_t find(std::string_view text, std::size_t from);
        std::size_t length() const { return m_terminator.size(); }

    private:
        std::string_view m_terminator;
        std::size_t m_searchedFrom = std::string_view::npos;
        std::size_t m_found = std::string_view::npos;
    };

    Item character(std::size_t position) const;
    Item reference(std::size_t position) const;
    // A piece of markup whose opening (of `openingLength` bytes) is at
    // `position` and which closes with the terminator; a text character
    // when it never closes.
    Item closed(std::size_t position, Kind kind, std::size_t openingLength, NextOccurrence& terminator) const;
    Item elementTag(std::size_t position) const;

    std::string_view m_text;
    mutable NextOccurrence m_tagEnd{">"};
    mutable NextOccurrence m_commentEnd{"-->"};
    mutable NextOccurrence m_cdataEnd{"]]>"};
    mutable NextOccurrence m_instructionEnd{"?>"};
};

} }
