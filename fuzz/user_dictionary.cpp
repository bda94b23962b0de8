// A language's user dictionary (plain and pattern substitutions), then a
// text preprocessed with it.
#include "support/preprocessed_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return veltra::fuzz::preprocessWithLanguageFile(L"dictionary.txt", data, size);
}
