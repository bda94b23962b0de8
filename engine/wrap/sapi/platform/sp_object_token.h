#pragma once

#include <sapi/platform/types.h>

#include <string>

namespace sapi { namespace platform {

// A voice token: the named values a voice was registered with.
class ISpObjectToken
{
public:
    virtual ~ISpObjectToken() = default;

    // The value `name` ("" for the token's default value). SPERR_NOT_FOUND
    // and an empty `value` when the token has no such value.
    virtual HRESULT GetStringValue(const std::wstring& name, std::wstring& value) = 0;
};

} }
