/*
 * Converts between bytes and base64 text. encode appends four characters per three bytes and pads
 * a last group of one or two bytes with "=". decode gathers six bits per character into a group
 * and emits three bytes each time four characters have arrived.
 */
#include <base/base64.h>

#include <base/assert.h>

#include <cstring>

namespace tts { namespace engine { namespace base64 {

namespace {

const char base64Chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool isBase64(unsigned char chr)
{
    // Accepts exactly the characters of base64Chars, so sixBits, called after this check in
    // decode, always finds its character.
    return (chr >= 'A' && chr <= 'Z') || (chr >= 'a' && chr <= 'z') || (chr >= '0' && chr <= '9') || chr == '+' || chr == '/';
}

unsigned sixBits(unsigned char chr)
{
    unsigned i = 0;
    // The character's index in the table is its six-bit value, found by a linear search.
    while (base64Chars[i] != '\0' && static_cast<unsigned char>(base64Chars[i]) != chr)
        ++i;
    TTS_ASSERT(base64Chars[i] != '\0');
    return i;
}

}

void encode(const std::vector<std::uint8_t>& bytes, String& text)
{
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        // Example: bytes 0x4D 0x61 0x6E make group 0x4D616E, whose six-bit parts 19, 22, 5, 46
        // give "TWFu".
        const unsigned group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += static_cast<int>(base64Chars[(group >> 18) & 0x3F]);
        text += static_cast<int>(base64Chars[(group >> 12) & 0x3F]);
        text += static_cast<int>(base64Chars[(group >> 6) & 0x3F]);
        text += static_cast<int>(base64Chars[group & 0x3F]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0)
        return;
    // One leftover byte 0x4D gives group 0x4D0000, parts 19 and 16, written as "TQ=="; two
    // leftover bytes give three characters and one "=".
    const unsigned group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    text += static_cast<int>(base64Chars[(group >> 18) & 0x3F]);
    text += static_cast<int>(base64Chars[(group >> 12) & 0x3F]);
    if (rest == 2)
        text += static_cast<int>(base64Chars[(group >> 6) & 0x3F]);
    else
        text += "=";
    text += "=";
}

void decode(const String& text, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    unsigned group = 0;
    int count = 0;
    for (const char c : text.view())
    {
        const unsigned char chr = static_cast<unsigned char>(c);
        if (chr == '=')
            break;
        TTS_ASSERT(isBase64(chr));
        group = (group << 6) | sixBits(chr);
        if (++count == 4)
        {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            count = 0;
        }
    }
    // A partial group of n characters carries n - 1 whole bytes.
    if (count >= 2)
    {
        // Shifts the missing six-bit parts in as zeros: "TQ" gives 19 and 16, shifted by 12 to
        // 0x4D0000, whose top byte is 0x4D. A lone leftover character yields no byte.
        group <<= 6 * (4 - count);
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (count == 3)
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    }
}

} } }
