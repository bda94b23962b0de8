/*
 * Builds the allocator, then the log that takes it, in one static on the first call; member order
 * fixes that sequence.
 */
#include "fuzz_environment.h"

#include <base/log/log.h>
#include <base/memory/default_allocator.h>

namespace veltra { namespace fuzz {

namespace {

struct Environment
{
    tts::engine::DefaultAllocator allocator;
    tts::engine::Log log{allocator};
};

}

tts::engine::AllocatorBase& engineAllocator()
{
    static Environment environment;
    return environment.allocator;
}

} }
