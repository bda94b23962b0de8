/*
 * Handles the front-end's own markup: spans of text between kOwnMarkupStart and kOwnMarkupEnd.
 * OwnMarkup wraps text as such a span, and OwnMarkupLengthAt and OwnMarkupContent find one and
 * unwrap it. RewriteText applies a rewrite to the plain text between spans and copies the spans
 * unchanged. TextOnly strips both delimiter characters, so wrapped or rewritten text cannot open
 * or close a span of its own.
 */
#include <sapi/own_markup.h>

#include <algorithm>

namespace sapi {

namespace {

bool IsDelimiter(wchar_t c)
{
    return c == kOwnMarkupStart || c == kOwnMarkupEnd;
}

}

std::wstring OwnMarkup(std::wstring_view markup)
{
    // The content loses its delimiters, so the span cannot end early.
    std::wstring own(1, kOwnMarkupStart);
    own += TextOnly(markup);
    own.push_back(kOwnMarkupEnd);
    return own;
}

std::size_t OwnMarkupLengthAt(std::wstring_view text, std::size_t pos)
{
    if (pos >= text.size() || text[pos] != kOwnMarkupStart)
        return 0;
    const std::size_t end = text.find(kOwnMarkupEnd, pos + 1);
    // A start with no end is not markup, and the 0 makes callers treat it as plain text. Example:
    // a start at 3 and an end at 7 give a length of 5.
    return end == std::wstring_view::npos ? 0 : end - pos + 1;
}

std::wstring_view OwnMarkupContent(std::wstring_view text, std::size_t pos, std::size_t length)
{
    // length must come from OwnMarkupLengthAt, so it is at least 2; both delimiters are dropped.
    return text.substr(pos + 1, length - 2);
}

std::wstring TextOnly(std::wstring_view text)
{
    std::wstring only;
    only.reserve(text.size());
    std::remove_copy_if(text.begin(), text.end(), std::back_inserter(only), IsDelimiter);
    return only;
}

std::wstring RewriteText(std::wstring_view text, const std::function<std::wstring(std::wstring)>& rewrite)
{
    std::wstring rewritten;
    rewritten.reserve(text.size());
    std::size_t pieceStart = 0;
    // The loop runs one step past the end, at pos == size, so the last piece of plain text is
    // flushed.
    for (std::size_t pos = 0; pos <= text.size();)
    {
        const std::size_t markup = OwnMarkupLengthAt(text, pos);
        if (markup == 0 && pos < text.size())
        {
            ++pos;
            continue;
        }
        if (pos > pieceStart)
            rewritten += TextOnly(rewrite(std::wstring(text.substr(pieceStart, pos - pieceStart))));
        if (pos == text.size())
            break;
        // The span is copied as it stands, delimiters included.
        rewritten.append(text, pos, markup);
        pos += markup;
        pieceStart = pos;
    }
    return rewritten;
}

void AppendEscaped(std::wstring& markup, std::wstring_view text)
{
    for (const wchar_t c : text)
    {
        switch (c)
        {
        // Only these three characters are escaped; quotes pass through unchanged.
        case L'&':
            markup += L"&amp;";
            break;
        case L'<':
            markup += L"&lt;";
            break;
        case L'>':
            markup += L"&gt;";
            break;
        default:
            markup.push_back(c);
        }
    }
}

}
