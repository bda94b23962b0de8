/*
 * Reads texts the way the synthesiser's C code does. htsNumber takes a leading integer as atoi
 * does but refuses values that do not fit an int. htsItem walks a separated list one item per
 * call, through an index the caller keeps.
 */
#include <core/processor/acoustic/tools/hts_text.h>

#include <climits>
#include <cstdint>

namespace tts { namespace engine { namespace labToSpeech {

namespace {

// The blanks atoi skips (isspace in the C locale).
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}

bool htsNumber(std::string_view text, int& number)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    // The bound is 2147483647, or 2147483648 after a minus, so "-2147483648" reads and
    // "2147483648" fails; testing after each digit keeps the sum far from 64-bit overflow.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t magnitude = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
    {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            return false;
    }
    number = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

std::string_view htsItem(std::string_view text, std::size_t& index, char separator)
{
    while (index < text.size() && text[index] == separator)
        ++index;
    const std::size_t begin = index;
    while (index < text.size() && text[index] != separator)
        ++index;
    const std::string_view item = text.substr(begin, index - begin);
    // For ",,a,b" from index 0 the calls give "a" with index 4, then "b", then an empty item.
    if (index < text.size())
        ++index;
    return item;
}

} } }
