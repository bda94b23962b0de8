#pragma once

#include <cstddef>
#include <functional>

namespace tts { namespace engine { namespace test {

// Runs `work` on a thread of its own whose stack holds `stackBytes`, as a
// host's thread may (a Windows thread gets 1 MiB unless asked otherwise):
// recursion that grows with the input overflows such a stack and ends the
// test. An exception `work` throws is thrown again here.
void runOnSmallStack(std::size_t stackBytes, const std::function<void()>& work);

} } }
