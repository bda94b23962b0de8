#pragma once

#include <sapi/voice_token.h>

#include <memory>
#include <string>
#include <string_view>

namespace veltra {

// The voice tokens the module registers, looked up as a host picks a voice.

// The token whose "VoiceName" is `name` ("Veltra Russian", "Veltra
// Belarussian"); null when none is.
std::shared_ptr<sapi::VoiceToken> findVoiceByName(std::wstring_view name);

// The token whose "Lang" is `language` ("ru", "be"); null when none is.
std::shared_ptr<sapi::VoiceToken> findVoiceByLanguage(std::wstring_view language);

// The registered voice names, quoted and joined by " or ", for messages.
std::string voiceNameList();

// The voice a command line asks for: by its name (--voice), else by its
// language (--lang, "ru" or "be", already checked). Throws UsageError when
// both are given or no voice has the name.
std::shared_ptr<sapi::VoiceToken> chooseVoice(const std::string& name, const std::string& language, bool languageGiven);

// A value of a token; "" when it has none.
std::wstring tokenValue(sapi::platform::ISpObjectToken& token, const std::wstring& name);

}
