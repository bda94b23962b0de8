/*
 * Tests the in-memory voice token. The registered tokens hold the voice name, language, default
 * value and class id of their keys. A token made from edited values reports a removed name as not
 * found and leaves the output empty.
 */
#include <sapi/voice_token.h>

#include <sapi/registration_data.h>

#include <gtest/gtest.h>

using namespace sapi;

TEST(VoiceToken, RegisteredTokensHoldTheirKeysValues)
{
    const struct
    {
        const wchar_t* key;
        const wchar_t* voiceName;
        const wchar_t* lang;
        const wchar_t* defaultValue;
    } cases[] = {
        {kRussianVoiceToken, L"Veltra Russian", L"ru", L"Orvane Veltra (Russian)"},
        {kBelarusianVoiceToken, L"Veltra Belarussian", L"be", L"Orvane Veltra (Belarussian)"},
    };
    for (const auto& c : cases)
    {
        const std::shared_ptr<VoiceToken> token = VoiceToken::MakeRegistered(c.key);
        ASSERT_NE(token, nullptr) << c.key;
        std::wstring value;
        EXPECT_EQ(token->GetStringValue(L"VoiceName", value), platform::S_OK);
        EXPECT_EQ(value, c.voiceName);
        EXPECT_EQ(token->GetStringValue(L"Lang", value), platform::S_OK);
        EXPECT_EQ(value, c.lang);
        // The empty name reads the key's default value.
        EXPECT_EQ(token->GetStringValue(L"", value), platform::S_OK);
        EXPECT_EQ(value, c.defaultValue);
        EXPECT_EQ(token->GetStringValue(L"CLSID", value), platform::S_OK);
        EXPECT_EQ(value, kClassIdText);
        // Attributes are a subkey of the token, not values of it.
        EXPECT_EQ(token->GetStringValue(L"Gender", value), platform::SPERR_NOT_FOUND);
        EXPECT_EQ(value, L"");
        // Seven values: the four read above and three more of the key, none of them Gender.
        EXPECT_EQ(token->GetValues().size(), 7u);
    }
    // Neither name is the key of a token under the voice tokens key, so no registry value matches
    // and MakeRegistered returns null.
    EXPECT_EQ(VoiceToken::MakeRegistered(L"TTS_OTHER"), nullptr);
    EXPECT_EQ(VoiceToken::MakeRegistered(L"Attributes"), nullptr);
}

TEST(VoiceToken, TokenWithChangedValues)
{
    VoiceToken::Values values = VoiceToken::MakeRegistered(kBelarusianVoiceToken)->GetValues();
    values[L"VoiceName"] = L"Мой голос";
    values.erase(L"Lang");
    VoiceToken token(values);
    // The "stale" start shows that a miss clears the output rather than leaving it as it was.
    std::wstring value = L"stale";
    EXPECT_EQ(token.GetStringValue(L"VoiceName", value), platform::S_OK);
    EXPECT_EQ(value, L"Мой голос");
    EXPECT_EQ(token.GetStringValue(L"Lang", value), platform::SPERR_NOT_FOUND);
    EXPECT_EQ(value, L"");
}
