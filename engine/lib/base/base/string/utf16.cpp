/*
 * Converts engine strings between UTF-8 and UTF-16. toUtf16 relies on the utf8 library and its
 * errors. The lenient pair builds surrogates by hand and substitutes U+FFFD instead of failing.
 */
#include <base/string/utf16.h>

#include <utf8.h>

#include <iterator>

namespace tts { namespace engine {

std::u16string toUtf16(const String& text)
{
    std::u16string result;
    const std::string_view bytes = text.view();
    utf8::utf8to16(bytes.begin(), bytes.end(), std::back_inserter(result));
    return result;
}

std::u16string toUtf16Lenient(const String& text)
{
    // The String iterators already turn malformed sequences into U+FFFD.
    std::u16string result;
    for (String::CharIterator it = text.charBegin(), end = text.charEnd(); it != end; ++it)
    {
        const CodePoint c = *it;
        if (c >= 0x10000)
        {
            // Example: U+1F600 minus 0x10000 is 0xF600. Its top ten bits 0x3D give 0xD83D, and its
            // low ten bits 0x200 give 0xDE00.
            result.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
        else
        {
            result.push_back(static_cast<char16_t>(c));
        }
    }
    return result;
}

std::string fromUtf16Lenient(const std::u16string& text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char32_t c = text[i];
        // A high surrogate is combined only when the next unit is a low surrogate; otherwise it
        // falls through to the next branch.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        else if (c >= 0xD800 && c <= 0xDFFF)
        {
            // Lone high or low surrogates become U+FFFD, so utf8::append never receives a
            // surrogate value.
            c = 0xFFFD;
        }
        utf8::append(c, std::back_inserter(result));
    }
    return result;
}

} }
