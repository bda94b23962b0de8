#include <base/log/debug_output.h>

#include <base/string/utf16.h>

#include <atomic>
#include <cstdio>
#include <string>

namespace tts { namespace engine {

namespace {

std::atomic<bool> debugOutputEnabled{true};

}

void debugOutput(const char16_t* text)
{
    if (!text || !debugOutputEnabled)
        return;
    const std::string bytes = fromUtf16Lenient(std::u16string(text));
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

void setDebugOutputEnabled(bool enabled)
{
    debugOutputEnabled = enabled;
}

} }
