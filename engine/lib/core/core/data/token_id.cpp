/*
 * Wraps the C random generator for token ids: init seeds it from the clock, release clears the
 * ready flag, and generateId asserts that the flag is set.
 */
#include <core/data/token_id.h>

#include <base/assert.h>

#include <cstdlib>
#include <ctime>

namespace tts { namespace engine { namespace token {

namespace {
bool g_isInited = false;
}

void initIdGenerator()
{
    TTS_ASSERT(!g_isInited);
    std::srand(static_cast<unsigned>(std::time(NULL)));
    g_isInited = true;
}

void releaseIdGenerator()
{
    TTS_ASSERT(g_isInited);
    g_isInited = false;
}

std::uint64_t generateId()
{
    TTS_ASSERT(g_isInited);
    const std::uint64_t r1 = static_cast<std::uint64_t>(std::rand());
    const std::uint64_t r2 = static_cast<std::uint64_t>(std::rand());
    const std::uint64_t r3 = static_cast<std::uint64_t>(std::rand());
    const std::uint64_t r4 = static_cast<std::uint64_t>(std::rand());
    // Four rand() results are shifted by 48, 32, 16 and 0 bits and added together into one 64-bit
    // id.
    return (r1 << 48) + (r2 << 32) + (r3 << 16) + r4;
}

} } }
