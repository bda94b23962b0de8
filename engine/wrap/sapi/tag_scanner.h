#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sapi {

// Finds the markup tags in a text that the text preprocessing copies
// unchanged, for the engine's own markup (stress, synt, ...):
// - a start tag whose first ">" closes it as "/>" is a self-closing tag;
// - another start tag reaches up to the ">" of the next end tag ("</...>"),
//   element content included;
// - an end tag on its own (the outer end of nested elements) reaches up to
//   its ">".
// A tag begins with "<" followed by a letter, or by "/" and a letter. The
// scanner remembers what it searched, so a pass over the whole text costs
// one walk however many "<" it holds; the positions asked of one scanner
// must therefore never decrease.
class TagScanner
{
public:
    // `text` must outlive the scanner.
    explicit TagScanner(std::wstring_view text);

    // The length of the tag at `pos`; 0 when none starts there.
    std::size_t TagLengthAt(std::size_t pos);

private:
    // The first place at or after a position where a text occurs, for
    // positions that never decrease.
    class ForwardSearch
    {
    public:
        ForwardSearch(std::wstring_view text, std::wstring_view needle) : m_text(text), m_needle(needle) {}
        std::size_t From(std::size_t pos);

    private:
        std::wstring_view m_text;
        std::wstring_view m_needle;
        bool m_searched = false;
        std::size_t m_found = std::wstring_view::npos;
    };

    bool IsTagNameStart(std::size_t pos) const;
    std::size_t LengthUpTo(std::size_t pos, std::size_t end) const;

    std::wstring_view m_text;
    ForwardSearch m_close;
    ForwardSearch m_endTag;
    ForwardSearch m_closeOfEndTag;
};

}
