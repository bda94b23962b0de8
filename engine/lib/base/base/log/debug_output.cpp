#include <base/log/debug_output.h>

#include <base/string/utf16.h>

#include <cstdio>
#include <string>

namespace tts { namespace engine {

void debugOutput(const char16_t* text)
{
    if (!text)
        return;
    const std::string bytes = fromUtf16Lenient(std::u16string(text));
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

} }
