// A language's conf.txt of the front-end (letter, symbol and name
// readings), then a text preprocessed with it.
#include "support/preprocessed_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return veltra::fuzz::preprocessWithLanguageFile(L"conf.txt", data, size);
}
