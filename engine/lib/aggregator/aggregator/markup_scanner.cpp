/*
 * Tells what item of a text that may hold markup starts at a byte offset, and reads only far
 * enough to find where it ends. itemAt looks at the first byte: '&' goes to reference, '<' to one
 * of the closed forms or to elementTag, and any other byte to character. A form that does not
 * finish falls back to character, so any '<' or '&' can always be read as text. The closed forms
 * and tags find their terminators through NextOccurrence members that keep their last answer
 * across calls. They are mutable so that the const itemAt can update them, and this makes one
 * scanner cheap as long as its positions mostly move forward.
 */
#include <aggregator/markup_scanner.h>

#include <algorithm>

namespace tts { namespace engine {

namespace {

// The longest reference read as one ("&#x10FFFF;" and every entity name of
// XML fit).
constexpr std::size_t kLongestReference = 12;

// The codePoint of every item that is not a decoded character, and of any byte that fails to
// decode.
constexpr char32_t kReplacement = 0xFFFD;

bool startsWith(std::string_view text, std::size_t position, std::string_view prefix)
{
    // position is below the text's size, so substr does not throw; a prefix that runs past the end
    // compares unequal.
    return text.substr(position, prefix.size()) == prefix;
}

bool isNameStart(unsigned char c)
{
    // Any byte from 0x80 up counts, so a name may hold non-ASCII UTF-8 without being decoded.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameCharacter(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that
// cannot start one.
std::size_t sequenceLength(unsigned char lead)
{
    // 0x80 to 0xC1 and 0xF5 up return 0: continuation bytes, overlong two-byte leads and leads
    // beyond U+10FFFF. For example, 0xD0 gives 2.
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

}

// Every call must pass the same text, since answers are kept between calls. If `from` lies between
// the last start and the occurrence found, that occurrence is still the first one. If it lies
// after the occurrence, a fresh search is made. If it lies before the last start, only the new
// stretch is searched.
std::size_t MarkupScanner::NextOccurrence::find(std::string_view text, std::size_t from)
{
    const bool searched = m_searchedFrom != std::string_view::npos;
    // This also holds when nothing was found (m_found is npos): nothing lies after m_searchedFrom.
    if (searched && from >= m_searchedFrom && from <= m_found)
        return m_found;
    if (searched && from < m_searchedFrom)
    {
        // Only the stretch before the remembered search is new.
        const std::size_t stretch = m_searchedFrom - from + m_terminator.size() - 1;
        const std::size_t found = text.substr(0, std::min(text.size(), from + stretch)).find(m_terminator, from);
        m_searchedFrom = from;
        // When the new stretch has no match, the earlier answer (possibly npos) is still the first
        // one.
        if (found != std::string_view::npos)
            m_found = found;
        return m_found;
    }
    m_searchedFrom = from;
    m_found = text.find(m_terminator, from);
    return m_found;
}

MarkupScanner::MarkupScanner(std::string_view text) : m_text(text)
{
}

MarkupScanner::Item MarkupScanner::itemAt(std::size_t position) const
{
    // position must be below the text's size; operator[] does not check it.
    if (m_text[position] == '&')
        return reference(position);
    if (m_text[position] != '<')
        return character(position);
    // "<!--" and "<![CDATA[" are tried before the general "<!". Otherwise they would end at their
    // first '>' as a declaration.
    if (startsWith(m_text, position, "<!--"))
        return closed(position, Kind::Other, 4, m_commentEnd);
    if (startsWith(m_text, position, "<![CDATA["))
        return closed(position, Kind::Other, 9, m_cdataEnd);
    if (startsWith(m_text, position, "<?"))
        return closed(position, Kind::Other, 2, m_instructionEnd);
    // Declarations share m_tagEnd, and with it the remembered search, with element tags.
    if (startsWith(m_text, position, "<!"))
        return closed(position, Kind::Other, 2, m_tagEnd);
    return elementTag(position);
}

MarkupScanner::Item MarkupScanner::character(std::size_t position) const
{
    const auto lead = static_cast<unsigned char>(m_text[position]);
    const std::size_t length = sequenceLength(lead);
    // A bad lead byte or a sequence cut off by the end of the text becomes a one-byte replacement
    // item. The bytes after it are then read as items of their own.
    if (length == 0 || position + length > m_text.size())
        return {Kind::Character, position, position + 1, kReplacement, {}};
    // The mask keeps the payload bits of the lead byte: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4.
    // For D0 96, 0x10 is shifted by 6 and ORed with 0x16, which gives U+0416.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(m_text[position + i]);
        if ((next & 0xC0) != 0x80)
            return {Kind::Character, position, position + 1, kReplacement, {}};
        value = (value << 6) | (next & 0x3F);
    }
    return {Kind::Character, position, position + length, value, {}};
}

MarkupScanner::Item MarkupScanner::reference(std::size_t position) const
{
    // ';' is looked for only within 12 bytes of the '&', and the bytes between are not examined
    // here. For "&amp;", ';' is at 4, so the item is [0, 5). "&;" has end 1 and is a text
    // character.
    const std::size_t end = m_text.substr(position, kLongestReference).find(';');
    if (end == std::string_view::npos || end < 2)
        return character(position);
    return {Kind::Reference, position, position + end + 1, kReplacement, {}};
}

MarkupScanner::Item MarkupScanner::closed(std::size_t position, Kind kind, std::size_t openingLength,
                                          NextOccurrence& terminator) const
{
    // The search starts after the opening, so "<!-->" does not close on its own dashes and "<?>"
    // does not close on its own '?'.
    const std::size_t found = terminator.find(m_text, position + openingLength);
    if (found == std::string_view::npos)
        return character(position);
    // The item ends just past the terminator.
    return {kind, position, found + terminator.length(), kReplacement, {}};
}

MarkupScanner::Item MarkupScanner::elementTag(std::size_t position) const
{
    const bool isEnd = startsWith(m_text, position, "</");
    // The name must follow directly, so "< a>" or "</ a>" is text.
    const std::size_t nameBegin = position + (isEnd ? 2 : 1);
    if (nameBegin >= m_text.size() || !isNameStart(static_cast<unsigned char>(m_text[nameBegin])))
        return character(position);
    std::size_t nameEnd = nameBegin;
    while (nameEnd < m_text.size() && isNameCharacter(static_cast<unsigned char>(m_text[nameEnd])))
        ++nameEnd;
    // The attributes are not examined; the tag ends at the first '>' after the name.
    const std::size_t close = m_tagEnd.find(m_text, nameEnd);
    if (close == std::string_view::npos)
        return character(position);
    const std::string_view name = m_text.substr(nameBegin, nameEnd - nameBegin);
    Kind kind = Kind::StartTag;
    if (isEnd)
        kind = Kind::EndTag;
    else if (close > nameEnd && m_text[close - 1] == '/')
        kind = Kind::EmptyTag;
    // name is a view into the scanned text, valid only as long as that text is.
    return {kind, position, close + 1, kReplacement, name};
}

} }
