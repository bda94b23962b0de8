#pragma once

#include <cstdint>

namespace tts { namespace engine { namespace token {

// Ids name tokens in diagnostics only; they are random, not sequential, and
// not guaranteed unique. The generator is process-wide: one engine at a time.
void initIdGenerator();
void releaseIdGenerator();
std::uint64_t generateId();

} } }
