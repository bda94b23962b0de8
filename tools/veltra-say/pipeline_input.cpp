/*
 * Turns the tool's input into the pipeline's first tokens. When --tokens names a dump, its tokens
 * are read from that file, or from standard input for "-". Otherwise the text readInputText
 * gathers goes into one "Text" token. Dump errors come back as UsageError with "--tokens" in
 * front.
 */
#include "pipeline_input.h"

#include "text_input.h"
#include "token_dump.h"

#include <base/string/istring_stream.h>

#include <fstream>
#include <iostream>

namespace veltra {

namespace {

const char* const kStandardInput = "-";

void readTokens(const std::string& path, tts::engine::TokenDescriptionList& input)
{
    // Left unopened for "-", and std::cin is read in its place.
    std::ifstream file;
    if (path != kStandardInput)
    {
        file.open(path, std::ios::binary);
        if (!file)
            throw UsageError("cannot read token file '" + path + "'");
    }
    try
    {
        readTokenDump(path == kStandardInput ? std::cin : file, input);
    }
    catch (const TokenDumpError& e)
    {
        throw UsageError(std::string("--tokens ") + e.what());
    }
}

}

void readPipelineInput(const Options& options, tts::engine::TokenDescriptionList& input)
{
    if (!options.tokensFile.empty())
    {
        readTokens(options.tokensFile, input);
        return;
    }
    const std::string text = readInputText(options);
    // Made with the list's engine allocator, as the header says the appended tokens are.
    tts::engine::TokenDescription& token = input.emplace_back(input.get_allocator().engineAllocator(), "Text");
    tts::engine::OStringStream(token.fields.appendLeaf("value").value) << text.c_str();
}

}
