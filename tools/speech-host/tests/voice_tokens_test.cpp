/*
 * Looks voices up against the registered tokens and checks three things: both names and both
 * languages resolve to tokens whose VoiceName and Lang agree, near misses resolve to null, and
 * chooseVoice takes a name before a language and reports conflicting or unknown choices as
 * UsageError messages.
 */
#include <speech-host/command_line.h>
#include <speech-host/voice_tokens.h>

#include <gtest/gtest.h>

using namespace veltra;

namespace {

TEST(VoiceTokens, AreFoundByVoiceNameOrLanguage)
{
    struct Case
    {
        std::shared_ptr<sapi::VoiceToken> token;
        const wchar_t* voiceName;
        const wchar_t* language;
    };
    const Case cases[] = {
        {findVoiceByName(L"Veltra Russian"), L"Veltra Russian", L"ru"},
        {findVoiceByName(L"Veltra Belarussian"), L"Veltra Belarussian", L"be"},
        {findVoiceByLanguage(L"ru"), L"Veltra Russian", L"ru"},
        {findVoiceByLanguage(L"be"), L"Veltra Belarussian", L"be"},
    };
    for (const Case& c : cases)
    {
        ASSERT_NE(c.token, nullptr) << c.voiceName;
        EXPECT_EQ(tokenValue(*c.token, L"VoiceName"), c.voiceName);
        EXPECT_EQ(tokenValue(*c.token, L"Lang"), c.language);
    }
    // Matching is exact, so a different case, a trailing space, an empty string or an unregistered
    // name finds no voice.
    for (const wchar_t* unknown : {L"", L"veltra russian", L"Veltra Russian ", L"Veltra English"})
        EXPECT_EQ(findVoiceByName(unknown), nullptr);
    for (const wchar_t* unknown : {L"", L"en", L"RU", L"be-BY"})
        EXPECT_EQ(findVoiceByLanguage(unknown), nullptr);
    // A value the token lacks reads as an empty string instead of failing.
    EXPECT_EQ(tokenValue(*findVoiceByLanguage(L"ru"), L"NoSuchValue"), L"");
}

TEST(VoiceTokens, ACommandLineChoosesByNameOrElseByLanguage)
{
    EXPECT_EQ(tokenValue(*chooseVoice("", "be", true), L"VoiceName"), L"Veltra Belarussian");
    EXPECT_EQ(tokenValue(*chooseVoice("", "ru", false), L"VoiceName"), L"Veltra Russian");
    // A name wins over the default language: "ru" is ignored here because languageGiven is false.
    EXPECT_EQ(tokenValue(*chooseVoice("Veltra Belarussian", "ru", false), L"Lang"), L"be");
    struct Case
    {
        const char* name;
        bool languageGiven;
        const char* message;
    };
    const Case cases[] = {
        {"Veltra Russian", true, "--voice and --lang cannot be combined"},
        {"Veltra", false, "unknown voice 'Veltra' (use 'Veltra Russian' or 'Veltra Belarussian')"},
    };
    for (const Case& c : cases)
    {
        try
        {
            chooseVoice(c.name, "ru", c.languageGiven);
            // Reached only if chooseVoice returned instead of throwing UsageError.
            ADD_FAILURE() << c.name;
        }
        catch (const UsageError& e)
        {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}
