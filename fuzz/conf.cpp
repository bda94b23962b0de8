// The front-end's conf.txt: its sections and options, read into the
// front-end's options.
#include "support/conf_folder.h"
#include "support/fuzz_input.h"

#include <sapi/front_end_options.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static veltra::fuzz::ConfFolder folder;
    folder.write("conf.txt", veltra::fuzz::bytesOf(data, size));
    sapi::ConfReader reader = folder.reader();
    sapi::FrontEndOptions options(folder.log());
    reader.Read(L"conf.txt", options);
    return 0;
}
