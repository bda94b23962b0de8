#pragma once

#include <sapi/com/com_ref.h>
#include <sapi/com/com_system.h>
#include <sapi/platform/sp_object_token.h>

namespace sapi { namespace com {

// The voice token the runtime gives an engine object, as the voice reads
// it.
class ObjectTokenAdapter final : public platform::ISpObjectToken
{
public:
    explicit ObjectTokenAdapter(::ISpObjectToken* token) : m_token(token) {}

    platform::HRESULT GetStringValue(const std::wstring& name, std::wstring& value) override;

private:
    const ComRef<::ISpObjectToken> m_token;
};

} }
