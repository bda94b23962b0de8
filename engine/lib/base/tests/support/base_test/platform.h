#pragma once

namespace tts { namespace engine { namespace test {

// True in the Windows build: tests of POSIX behaviour skip themselves there,
// saying why.
#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

} } }
