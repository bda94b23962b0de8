// Text through the whole pipeline to labels, as a sentence of a host's text
// reaches the engine. The first byte picks the language (bit 0: Belarusian)
// and whether punctuation is spoken (bit 1); the rest is the text.
#include "support/fuzz_aggregator.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    veltra::fuzz::configure({data[0] & 1 ? "be" : "ru", (data[0] & 2) != 0, "TextToLabs"});
    veltra::fuzz::runText(veltra::fuzz::textOf(veltra::fuzz::bytesOf(data + 1, size - 1)));
    return 0;
}
