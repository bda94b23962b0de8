/*
 * Looks voice tokens up by one string value, trying the Russian and then the Belarusian
 * registration key and returning the first registered match. chooseVoice turns the command-line
 * choice into one of these lookups, with voiceNameList supplying the names for its error message.
 * tokenValue reads one string value and turns a failed read into an empty string.
 */
#include <speech-host/voice_tokens.h>

#include <speech-host/command_line.h>

#include <sapi/platform/wide_string.h>
#include <sapi/registration_data.h>

namespace veltra {

namespace {

constexpr const wchar_t* kVoiceTokens[] = {sapi::kRussianVoiceToken, sapi::kBelarusianVoiceToken};

// The first registered token whose value `name` is `value`.
std::shared_ptr<sapi::VoiceToken> findVoice(const std::wstring& name, std::wstring_view value)
{
    for (const wchar_t* key : kVoiceTokens)
    {
        std::shared_ptr<sapi::VoiceToken> token = sapi::VoiceToken::MakeRegistered(key);
        // A key that is not registered gives null and is skipped; the comparison is exact, so
        // differences of case or spacing do not match.
        if (token && tokenValue(*token, name) == value)
            return token;
    }
    return nullptr;
}

}

std::shared_ptr<sapi::VoiceToken> findVoiceByName(std::wstring_view name)
{
    return findVoice(L"VoiceName", name);
}

std::shared_ptr<sapi::VoiceToken> findVoiceByLanguage(std::wstring_view language)
{
    return findVoice(L"Lang", language);
}

std::string voiceNameList()
{
    std::string list;
    for (const wchar_t* key : kVoiceTokens)
    {
        const std::shared_ptr<sapi::VoiceToken> token = sapi::VoiceToken::MakeRegistered(key);
        if (token)
            list += (list.empty() ? "'" : " or '") + sapi::platform::WideToUtf8(tokenValue(*token, L"VoiceName")) + "'";
    }
    return list;
}

std::shared_ptr<sapi::VoiceToken> chooseVoice(const std::string& name, const std::string& language, bool languageGiven)
{
    using sapi::platform::Utf8ToWide;
    // With no name the language decides even when it is only the default; with a name, a language
    // given as well is a conflict.
    if (name.empty())
        return findVoiceByLanguage(Utf8ToWide(language));
    if (languageGiven)
        throw UsageError("--voice and --lang cannot be combined");
    std::shared_ptr<sapi::VoiceToken> token = findVoiceByName(Utf8ToWide(name));
    if (!token)
        throw UsageError("unknown voice '" + name + "' (use " + voiceNameList() + ")");
    return token;
}

std::wstring tokenValue(sapi::platform::ISpObjectToken& token, const std::wstring& name)
{
    std::wstring value;
    return sapi::platform::SUCCEEDED(token.GetStringValue(name, value)) ? value : std::wstring();
}

}
