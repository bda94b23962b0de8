#pragma once

#include <string>

namespace sapi { namespace platform {

// Full path of the binary that holds the front-end: the shared library it
// was built into, or the executable when it is linked in statically. ""
// when the path cannot be found.
std::wstring GetModuleFileName();

// The folder of that binary, ending in the separator.
std::wstring GetModuleFolder();

// Full path of the executable of the running process ("" when unknown).
std::wstring GetProcessFileName();

} }
