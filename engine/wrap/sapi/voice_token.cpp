/*
 * Builds voice tokens from the registration data and answers string value lookups from an
 * in-memory map.
 */
#include <sapi/voice_token.h>

#include <sapi/registration_data.h>

namespace sapi {

VoiceToken::VoiceToken(Values values) : m_values(std::move(values))
{
}

std::shared_ptr<VoiceToken> VoiceToken::MakeRegistered(const std::wstring& keyName)
{
    Values values;
    // Only values directly on the key named keyName, under the local machine's voice tokens key,
    // are taken; values of its subkeys, such as attributes, are left out.
    for (const RegistryValue& value : kRegistryValues)
        if (value.root == RR_LOCAL_MACHINE && value.parent == std::wstring_view(kVoiceTokensKey) && value.key == keyName
            && *value.subKey == L'\0')
            values.emplace(value.name, value.data);
    // No matching value means no such token, hence null.
    return values.empty() ? nullptr : std::make_shared<VoiceToken>(std::move(values));
}

platform::HRESULT VoiceToken::GetStringValue(const std::wstring& name, std::wstring& value)
{
    const auto found = m_values.find(name);
    if (found == m_values.end())
    {
        value.clear();
        return platform::SPERR_NOT_FOUND;
    }
    value = found->second;
    return platform::S_OK;
}

}
