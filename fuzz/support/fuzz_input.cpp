/*
 * Turns raw fuzz bytes into the strings the targets use. The bytes can be taken as they are, as
 * valid UTF-8 cut at the first NUL, as a fixed number of pieces split at form feeds, or as a list
 * of lookup words.
 */
#include "fuzz_input.h"

#include <utf8.h>

#include <iterator>
#include <sstream>

namespace veltra { namespace fuzz {

std::string bytesOf(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

std::string textOf(const std::string& bytes)
{
    std::string text;
    utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text));
    // With no NUL, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find('\0'));
}

std::vector<std::string> piecesOf(const std::string& bytes, std::size_t count)
{
    const char kSeparator = '\f';
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    while (pieces.size() + 1 < count)
    {
        const std::size_t end = bytes.find(kSeparator, begin);
        if (end == std::string::npos)
            break;
        pieces.push_back(bytes.substr(begin, end - begin));
        begin = end + 1;
    }
    // The rest after the last separator taken is the last piece: with count 3, "a\fb\fc\fd" gives
    // "a", "b" and "c\fd".
    pieces.push_back(begin < bytes.size() ? bytes.substr(begin) : std::string());
    // Pads with empty pieces, so "a" with count 3 gives "a", "" and "".
    pieces.resize(count);
    return pieces;
}

std::vector<std::string> lookupWordsOf(const std::string& bytes)
{
    const std::size_t kInputWords = 8;
    std::vector<std::string> words = {"замок", "что", "его", "красного", "на", "всё", "ёлка", "дзень", "мова"};
    std::istringstream text(textOf(bytes));
    std::string word;
    // At most eight whitespace-separated words of the input follow the nine fixed ones.
    for (std::size_t i = 0; i < kInputWords && text >> word; ++i)
        words.push_back(word);
    return words;
}

} }
