#pragma once

namespace sapi { namespace platform {

// Sends a text to the debugger channel, the same one the engine's debugger
// log listener writes to.
void OutputDebugString(const wchar_t* text);

} }
