#pragma once

#include <sapi/platform/sp_object_token.h>

#include <map>
#include <memory>
#include <string>

namespace sapi {

// A voice token holding its values in memory.
class VoiceToken : public platform::ISpObjectToken
{
public:
    using Values = std::map<std::wstring, std::wstring>;

    explicit VoiceToken(Values values);

    // The registered token `keyName` (kRussianVoiceToken or
    // kBelarusianVoiceToken) with the values of its key; null for a name
    // that is not registered.
    static std::shared_ptr<VoiceToken> MakeRegistered(const std::wstring& keyName);

    platform::HRESULT GetStringValue(const std::wstring& name, std::wstring& value) override;

    const Values& GetValues() const { return m_values; }

private:
    const Values m_values;
};

}
