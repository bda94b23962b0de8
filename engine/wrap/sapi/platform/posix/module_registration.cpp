#include <sapi/platform/module_registration.h>

namespace sapi { namespace platform {

// This platform keeps no registry of classes and voices: the voice tokens
// are made from the registration data (VoiceToken::MakeRegistered), so
// there is nothing to write or remove.

HRESULT RegisterModule()
{
    return S_OK;
}

HRESULT UnregisterModule()
{
    return S_OK;
}

} }
