#pragma once

#include <base/memory/stl_allocator.h>

#include <vector>

namespace tts { namespace engine { namespace vocoder {

// The vocoder's buffers, from the engine's allocator.
using Doubles = std::vector<double, StlAllocator<double>>;

} } }
