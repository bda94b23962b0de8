#pragma once

#include <base/memory/proxy_allocator.h>
#include <core/data/token_type.h>

#include <cstddef>

namespace tts { namespace engine {

class TokenRunTimeBase;

// The run-times of all token types, and the allocator ("Token") they and
// their tokens draw on. While it lives every token type can be made and
// destroyed; no token may outlive it. Construction registers the run-times
// in a fixed order and fails, leaving nothing registered or allocated, when
// the registry has too few free slots (another holder alive, for instance).
class TokenRunTimes : public ProxyAllocator
{
public:
    explicit TokenRunTimes(AllocatorBase& parent);
    ~TokenRunTimes() override;

    TokenRunTimes(const TokenRunTimes&) = delete;
    TokenRunTimes& operator=(const TokenRunTimes&) = delete;

private:
    // Destroys the run-times built so far, the last built first.
    void release();

    static constexpr std::size_t kCount = TT_COUNT - 1;

    TokenRunTimeBase* m_runTimes[kCount] = {};
    std::size_t m_built = 0;
};

} }
