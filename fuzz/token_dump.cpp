// The token dump that veltra-say --tokens reads: the dump is read, and what
// it describes runs through the Russian pipeline to labels, as the tool does.
#include "support/fuzz_aggregator.h"
#include "support/fuzz_input.h"

#include <token_dump.h>

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tts::engine::TokenDescriptionList tokens = veltra::fuzz::tokenList();
    std::istringstream dump(veltra::fuzz::bytesOf(data, size));
    try
    {
        veltra::readTokenDump(dump, tokens);
    }
    catch (const veltra::TokenDumpError&)
    {
        return 0;
    }
    veltra::fuzz::configure({"ru", false, "TextToLabs"});
    veltra::fuzz::runTokens(tokens);
    return 0;
}
