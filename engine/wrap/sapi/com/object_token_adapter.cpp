/*
 * Reads the runtime token's string values for the voice; an empty name asks for the default value.
 */
#include <sapi/com/object_token_adapter.h>

namespace sapi { namespace com {

platform::HRESULT ObjectTokenAdapter::GetStringValue(const std::wstring& name, std::wstring& value)
{
    value.clear();
    LPWSTR text = nullptr;
    // The token's default value has no name.
    const HRESULT result = m_token->GetStringValue(name.empty() ? nullptr : name.c_str(), &text);
    // Returned text is freed whenever present but copied only on success.
    if (text)
    {
        if (platform::SUCCEEDED(result))
            value = text;
        ::CoTaskMemFree(text);
    }
    return result;
}

} }
