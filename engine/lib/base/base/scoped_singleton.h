#pragma once

#include <base/assert.h>

namespace tts { namespace engine {

// Base of the process-wide objects (the log, the default allocator): it
// registers the one live instance of T while that instance exists. A second
// construction while one lives fails an assertion; after the first is
// destroyed a new one can be made.
template <typename T>
class ScopedSingleton
{
public:
    static T& instance()
    {
        TTS_ASSERT(*_instance());
        return *static_cast<T*>(*_instance());
    }

    static bool exists() { return *_instance() != nullptr; }

    ScopedSingleton(const ScopedSingleton&) = delete;
    ScopedSingleton& operator=(const ScopedSingleton&) = delete;

protected:
    ScopedSingleton()
    {
        ScopedSingleton** instPtr = _instance();
        TTS_ASSERT(*instPtr == NULL && "You are trying to create the second instance of the singleton log.");
        *instPtr = this;
    }

    ~ScopedSingleton()
    {
        // The pointer was set when this object was constructed; it is only
        // cleared here.
        ScopedSingleton** instPtr = _instance();
        *instPtr = nullptr;
    }

private:
    static ScopedSingleton** _instance()
    {
        static ScopedSingleton* instance = nullptr;
        return &instance;
    }
};

} }
