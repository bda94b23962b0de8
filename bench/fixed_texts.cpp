/*
 * Holds the fixed sentences of the first-audio and language figures and builds long inputs.
 * characters splits UTF-8 text by its lead bytes, so patterns repeat by character rather than by
 * byte. isWordCharacter decides which characters form words for wordsWithoutPunctuation.
 */
#include "fixed_texts.h"

#include <cctype>
#include <stdexcept>
#include <vector>

namespace veltra { namespace bench {

const CountedSentence kFirstAudioSentences[3] = {
    {1, "Привет."},
    {10, "Вчера вечером мы долго гуляли по старому парку у реки."},
    // One phrase whose commas are its only pauses.
    {40, "Сегодня утром мы вышли из дома очень рано, потому что хотели успеть на первый поезд, "
         "который отправлялся в город в семь часов, но дорога оказалась длиннее, чем мы думали, "
         "и на станцию мы пришли только через час после его отхода."},
};

const char* const kBelarusianSentence = "Добры дзень, як вашы справы?";

const char* const kMessageOfBothLanguages = "Мама.";

namespace {

// The UTF-8 characters of a text, each as its bytes.
std::vector<std::string> characters(const std::string& text)
{
    std::vector<std::string> result;
    for (std::size_t i = 0; i < text.size();)
    {
        // The lead byte sets the length: 0xF0 and up gives 4, 0xE0 gives 3, 0xC0 gives 2, and
        // anything else gives 1 (ASCII or a stray continuation byte). substr clamps, so a sequence
        // cut short at the end gives a shorter piece.
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        result.push_back(text.substr(i, length));
        i += length;
    }
    return result;
}

// ASCII letters and digits, and the Cyrillic letters (U+0400 to U+04FF,
// two bytes from 0xD0 0x80 to 0xD3 0xBF).
bool isWordCharacter(const std::string& character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return std::isalnum(lead) != 0;
    // Two-byte characters with other lead bytes, and all three- and four-byte characters, separate
    // words.
    return character.size() == 2 && lead >= 0xD0 && lead <= 0xD3;
}

std::string repeatedCharacters(const std::string& pattern, std::size_t count)
{
    const std::vector<std::string> cycle = characters(pattern);
    std::string text;
    // Counts characters, not bytes: longWord(5) is five two-byte letters, ten bytes.
    for (std::size_t i = 0; i < count; ++i)
        text += cycle[i % cycle.size()];
    return text;
}

}

std::string wordsWithoutPunctuation(const BenchText& text, std::size_t words)
{
    std::vector<std::string> all;
    for (const std::string& sentence : text.sentences)
    {
        std::string word;
        // The added space ends the last word so it is pushed too. For example, "one, two-three"
        // gives one, two, three, and 4 words of it give "one two three one".
        for (const std::string& character : characters(sentence + " "))
        {
            if (isWordCharacter(character))
                word += character;
            else if (!word.empty())
            {
                all.push_back(word);
                word.clear();
            }
        }
    }
    if (all.empty())
        throw std::runtime_error("The text holds no word.");
    std::string result;
    for (std::size_t i = 0; i < words; ++i)
        result += (i > 0 ? " " : "") + all[i % all.size()];
    return result;
}

std::string longWord(std::size_t letters)
{
    return repeatedCharacters("абвгдеёжзийклмнопрстуфхцчшщъыьэюя", letters);
}

std::string longNumber(std::size_t digits)
{
    return repeatedCharacters("1234567890", digits);
}

std::string repeatedText(const std::string& piece, std::size_t count)
{
    std::string text;
    // Reserving once spares the million-fold repeats from regrowing the buffer; count 0 gives an
    // empty string.
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

std::string nestedMarkup(std::size_t depth)
{
    // Depth 2 gives "<ag><ag>", the word, then "</ag></ag>".
    return repeatedText("<ag>", depth) + "слово" + repeatedText("</ag>", depth);
}

} }
