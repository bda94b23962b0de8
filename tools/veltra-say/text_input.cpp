/*
 * Gathers the text to speak from one of three sources, in priority order, and rejects the whole
 * text before returning unless every byte forms valid UTF-8.
 */
#include "text_input.h"

#include <utf8.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace veltra {

namespace {

std::string readAll(std::istream& in)
{
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}

std::string readInputText(const Options& options)
{
    std::string text;
    if (!options.words.empty())
    {
        // Puts one space between words and none before the first: {"да", "нет"} gives "да нет".
        for (std::size_t i = 0; i < options.words.size(); ++i)
            text += (i ? " " : "") + options.words[i];
    }
    else if (!options.textFile.empty())
    {
        // Binary mode keeps the file's bytes, line endings included, as they are.
        std::ifstream file(options.textFile, std::ios::binary);
        if (!file)
            throw UsageError("cannot read text file '" + options.textFile + "'");
        text = readAll(file);
    }
    else
    {
        text = readAll(std::cin);
    }

    // The reported offset counts bytes from the start of the joined or read text.
    const auto invalid = utf8::find_invalid(text.begin(), text.end());
    if (invalid != text.end())
        throw UsageError("the text is not valid UTF-8 (first bad byte at offset " +
                         std::to_string(std::distance(text.begin(), invalid)) + ")");
    return text;
}

}
