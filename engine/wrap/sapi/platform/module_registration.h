#pragma once

#include <sapi/platform/types.h>

namespace sapi { namespace platform {

// Makes the module known where this platform keeps classes and voices: the
// values of the registration data (the engine class, its ProgIDs, the voice
// tokens) and the type library. Registering twice is harmless.
HRESULT RegisterModule();

// Takes back what RegisterModule wrote, keys and all, but never the keys
// the values were written below. Unregistering what is not registered
// succeeds.
HRESULT UnregisterModule();

} }
