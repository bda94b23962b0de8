/*
 * Reads a bench text file into the lines that hold at least one word, summing their word counts,
 * and builds longer texts by cycling those lines. wordCount decides both which lines are kept and
 * how many words each adds.
 */
#include "bench_text.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace veltra { namespace bench {

std::size_t wordCount(const std::string& sentence)
{
    std::istringstream pieces(sentence);
    std::size_t words = 0;
    // A piece counts once however many letters it has, and a piece with none does not count: "Hi
    // !" is one word.
    for (std::string piece; pieces >> piece;)
    {
        // Bytes from 0x80 on belong to letters of other scripts (Cyrillic here).
        for (const char c : piece)
        {
            if (static_cast<unsigned char>(c) >= 0x80 || std::isalnum(static_cast<unsigned char>(c)))
            {
                ++words;
                break;
            }
        }
    }
    return words;
}

BenchText readBenchText(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("Cannot read the text " + path + ".");
    BenchText text;
    for (std::string line; std::getline(file, line);)
    {
        const std::size_t words = wordCount(line);
        // Blank and punctuation-only lines are dropped, so every kept sentence adds at least one
        // word.
        if (words == 0)
            continue;
        text.sentences.push_back(line);
        text.words += words;
    }
    if (text.words == 0)
        throw std::runtime_error("The text " + path + " holds no word.");
    return text;
}

BenchText repeatedText(const BenchText& text, std::size_t words)
{
    BenchText repeated;
    // Whole sentences are added, so the total can overshoot: sentences of 3 and 5 words with a
    // target of 10 give 3, 5, 3, that is 11 words. A target of 0 gives an empty text.
    for (std::size_t i = 0; repeated.words < words; i = (i + 1) % text.sentences.size())
    {
        repeated.sentences.push_back(text.sentences[i]);
        repeated.words += wordCount(text.sentences[i]);
    }
    return repeated;
}

} }
