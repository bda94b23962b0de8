/*
 * Measures markup tags with three cached forward searches, for the next ">", the next "</" and the
 * ">" closing that end tag, so calls at rising positions reuse earlier hits.
 */
#include <sapi/tag_scanner.h>

#include <sapi/platform/unicode.h>

namespace sapi {

namespace {

constexpr std::size_t kShortestTag = 3;
constexpr std::size_t npos = std::wstring_view::npos;

}

TagScanner::TagScanner(std::wstring_view text)
    : m_text(text), m_close(text, L">"), m_endTag(text, L"</"), m_closeOfEndTag(text, L">")
{
}

std::size_t TagScanner::ForwardSearch::From(std::size_t pos)
{
    // Searches again only on the first call or when the cached hit lies behind pos; a miss stays
    // cached.
    if (!m_searched || (m_found != npos && m_found < pos))
    {
        m_found = m_text.find(m_needle, pos);
        m_searched = true;
    }
    return m_found;
}

bool TagScanner::IsTagNameStart(std::size_t pos) const
{
    return pos < m_text.size() && platform::IsAlpha(m_text[pos]);
}

std::size_t TagScanner::LengthUpTo(std::size_t pos, std::size_t end) const
{
    return end == npos ? 0 : end - pos + 1;
}

std::size_t TagScanner::TagLengthAt(std::size_t pos)
{
    if (pos + kShortestTag > m_text.size() || m_text[pos] != L'<')
        return 0;
    if (m_text[pos + 1] == L'/')
        return IsTagNameStart(pos + 2) ? LengthUpTo(pos, m_close.From(pos)) : 0;
    if (!IsTagNameStart(pos + 1))
        return 0;
    const std::size_t close = m_close.From(pos);
    if (close == npos)
        return 0;
    if (m_text[close - 1] == L'/')
        return LengthUpTo(pos, close);
    const std::size_t endTag = m_endTag.From(pos + 1);
    // For "<a>x</a>" at 0: ">" is at 2, "</" at 4 and its ">" at 7, so the length is 8.
    return endTag == npos ? 0 : LengthUpTo(pos, m_closeOfEndTag.From(endTag + 2));
}

}
