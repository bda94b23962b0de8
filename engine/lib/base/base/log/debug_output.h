#pragma once

namespace tts { namespace engine {

// The host's debugger channel: on Windows the system's (OutputDebugString).
// Other platforms have no debugger output call, so there the text goes to the
// process's standard error as UTF-8, unbuffered, so that it interleaves
// correctly with other diagnostics.
void debugOutput(const char16_t* text);

// Turns the channel on (the default) or off. A command-line tool that shows
// the engine's messages itself turns it off: with nobody listening, as with
// no debugger attached, the texts are dropped.
void setDebugOutputEnabled(bool enabled);

} }
