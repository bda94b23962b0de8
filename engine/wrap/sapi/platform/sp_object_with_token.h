#pragma once

#include <sapi/platform/sp_object_token.h>
#include <sapi/platform/types.h>

#include <memory>

namespace sapi { namespace platform {

// An object that the host gives the voice token it was created for. The
// shared pointer is the token's reference count.
class ISpObjectWithToken
{
public:
    virtual ~ISpObjectWithToken() = default;

    virtual HRESULT SetObjectToken(std::shared_ptr<ISpObjectToken> token) = 0;
    virtual HRESULT GetObjectToken(std::shared_ptr<ISpObjectToken>* token) = 0;
};

} }
