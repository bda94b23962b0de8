#pragma once

#include <base/memory/allocator_base.h>

namespace veltra { namespace fuzz {

// The process-wide objects the engine expects (the default allocator and the
// log, with no listener: a fuzz run logs nothing), made on first use and
// kept for the life of the fuzz target's process.
tts::engine::AllocatorBase& engineAllocator();

} }
