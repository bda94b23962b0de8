/*
 * Writes mark tags and takes them back out of a text, noting where each mark stands in characters
 * of content. SplitMarks walks the text once. A mark tag is dropped and recorded at the current
 * content offset. Other markup is copied but not counted. An entity or a surrogate pair is copied
 * and counted as one, and any other character is copied and counted as one.
 */
#include <sapi/text_marks.h>

#include <string_view>

namespace sapi {

namespace {

constexpr std::wstring_view kMarkOpening = L"<mark name=\"";
constexpr std::wstring_view kMarkClosing = L"\"/>";

bool IsHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

// The length of the mark tag at `pos`, with its name; 0 when none is there.
std::size_t MarkTagAt(std::wstring_view text, std::size_t pos, std::wstring& name)
{
    // compare clamps its length at the text's end, so a shorter tail never matches the opening.
    if (text.compare(pos, kMarkOpening.size(), kMarkOpening) != 0)
        return 0;
    const std::size_t nameStart = pos + kMarkOpening.size();
    const std::size_t nameEnd = text.find(kMarkClosing, nameStart);
    // The name may hold no quote: the first quote after the opening has to be the one that starts
    // the closing, or the tag stays in the text.
    if (nameEnd == std::wstring_view::npos || text.find(L'"', nameStart) != nameEnd)
        return 0;
    name.assign(text.substr(nameStart, nameEnd - nameStart));
    return nameEnd + kMarkClosing.size() - pos;
}

// Where the markup or entity at `pos` ends (one past its last character),
// and whether it is content (an entity is one character of content).
std::size_t SkipMarkup(std::wstring_view text, std::size_t pos, bool& isContent)
{
    const wchar_t opener = text[pos];
    const wchar_t closer = opener == L'<' ? L'>' : L';';
    // A "<" or "&" with no closer later on is one plain character of content.
    const std::size_t end = text.find(closer, pos + 1);
    if (end == std::wstring_view::npos)
    {
        isContent = true;
        return pos + 1;
    }
    isContent = opener == L'&';
    return end + 1;
}

}

std::wstring MarkTag(const std::wstring& name)
{
    return std::wstring(kMarkOpening) + name + std::wstring(kMarkClosing);
}

MarkedText SplitMarks(const std::wstring& text)
{
    MarkedText result;
    result.text.reserve(text.size());
    std::size_t offset = 0;
    std::wstring name;
    for (std::size_t pos = 0; pos < text.size();)
    {
        if (const std::size_t mark = MarkTagAt(text, pos, name))
        {
            // offset counts the content so far, so a mark before any content gets 0 and adjacent
            // marks share an offset.
            result.marks.push_back(TextMark{name, offset});
            pos += mark;
            continue;
        }
        std::size_t end = pos + 1;
        bool isContent = true;
        // For "<b/>кот" the tag advances past 4 characters without counting, so a mark after it
        // would get offset 0. A high surrogate takes the next unit along unless it is the last
        // one.
        if (text[pos] == L'<' || text[pos] == L'&')
            end = SkipMarkup(text, pos, isContent);
        else if (IsHighSurrogate(text[pos]) && end < text.size())
            ++end;
        if (isContent)
            ++offset;
        result.text.append(text, pos, end - pos);
        pos = end;
    }
    return result;
}

}
