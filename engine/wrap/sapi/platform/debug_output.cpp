/*
 * Sends a wide text to the engine's debugger channel by converting it first to UTF-8 and then to
 * the UTF-16 code units that debugOutput takes.
 */
#include <sapi/platform/debug_output.h>

#include <sapi/platform/wide_string.h>

#include <base/log/debug_output.h>

#include <utf8.h>

#include <iterator>
#include <string>

namespace sapi { namespace platform {

void OutputDebugString(const wchar_t* text)
{
    // A null text sends nothing.
    if (!text)
        return;
    // WideToUtf8 yields valid UTF-8, so the conversion cannot throw.
    const std::string bytes = WideToUtf8(text);
    std::u16string units;
    utf8::utf8to16(bytes.begin(), bytes.end(), std::back_inserter(units));
    tts::engine::debugOutput(units.c_str());
}

} }
