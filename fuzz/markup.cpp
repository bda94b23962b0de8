// The markup reader: text with elements (stress, synt, ag, sub...) becomes
// tag tokens, substitutions are applied and the text becomes fragments.
#include "support/fuzz_aggregator.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    veltra::fuzz::usePipeline({"Initial", "TagExtraction", "SubLmTagProcessing", "TextToFragmentConversion", "Final"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    veltra::fuzz::runText(veltra::fuzz::textOf(veltra::fuzz::bytesOf(data, size)));
    return 0;
}
