#pragma once

#include <cstddef>

namespace sapi { namespace platform {

// Memory that one side of the speech API allocates and the other frees
// (an output format handed to the host, for one).
void* CoTaskMemAlloc(std::size_t size);
void CoTaskMemFree(void* memory);

} }
