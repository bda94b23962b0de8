/*
 * Sends UTF-16 diagnostic text to the Windows debugger channel, or elsewhere to standard error as
 * UTF-8. A process-wide flag can switch the channel off.
 */
#include <base/log/debug_output.h>

#include <base/string/utf16.h>

#include <atomic>
#include <cstdio>
#include <string>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace tts { namespace engine {

namespace {

// Atomic, so one thread can switch the channel while others write to it.
std::atomic<bool> debugOutputEnabled{true};

}

void debugOutput(const char16_t* text)
{
    if (!text || !debugOutputEnabled)
        return;
#ifdef _WIN32
    // The system debugger's channel, which a debugger or DebugView shows.
    ::OutputDebugStringW(reinterpret_cast<const wchar_t*>(text));
#else
    const std::string bytes = fromUtf16Lenient(std::u16string(text));
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
#endif
}

void setDebugOutputEnabled(bool enabled)
{
    debugOutputEnabled = enabled;
}

} }
