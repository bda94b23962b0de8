/*
 * Checks how SpeechSettings takes "key=value" lines through set(), which reports whether the line
 * was taken, and what it then gives back: rate, pitch and volume in the host's units, a voice
 * name, speak flags for punctuation and a spelling switch. Each case starts from fresh settings,
 * except where a test checks that a refused line keeps earlier values.
 */
#include <sd-veltra/speech_settings.h>

#include <sapi/platform/speech_records.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace veltra;

namespace {

TEST(SpeechSettings, RatePitchAndVolumeBecomeTheHostsUnits)
{
    // The same value goes to rate, pitch and volume; rate and pitch expect value/10 rounded half
    // away from zero (15 gives 2, 14 gives 1, -15 gives -2), and volume expects (value+100)/2
    // rounded down (15 gives 57, -15 gives 42, -14 gives 43), with 300 and -300 clamped like 100
    // and -100.
    const struct
    {
        int value;
        long step;            // rate and pitch, -10..10
        unsigned short volume;  // 0..100
    } cases[] = {
        {0, 0, 50},     {100, 10, 100}, {-100, -10, 0}, {15, 2, 57},    {14, 1, 57},
        {-15, -2, 42},  {-14, -1, 43},  {2, 0, 51},     {300, 10, 100}, {-300, -10, 0},
    };
    for (const auto& c : cases)
    {
        SpeechSettings settings;
        const std::string value = std::to_string(c.value);
        ASSERT_TRUE(settings.set("rate=" + value));
        ASSERT_TRUE(settings.set("pitch=" + value));
        ASSERT_TRUE(settings.set("volume=" + value));
        EXPECT_EQ(settings.hostRate(), c.step) << c.value;
        EXPECT_EQ(settings.hostPitch(), c.step) << c.value;
        EXPECT_EQ(settings.hostVolume(), c.volume) << c.value;
    }
    // Settings never given a volume report 100, not the 50 that "volume=0" maps to.
    const SpeechSettings defaults;
    EXPECT_EQ(defaults.hostRate(), 0);
    EXPECT_EQ(defaults.hostVolume(), 100);
}

TEST(SpeechSettings, TheVoiceIsTheSynthesisVoiceThenTheLanguageThenTheDefault)
{
    // Language codes match regardless of case, with or without a region; "NULL" drops the language
    // again, and synthesis_voice wins only when it names a voice the cases expect, otherwise the
    // language's voice stays.
    const struct
    {
        std::vector<std::string> lines;
        const char* voice;
    } cases[] = {
        {{}, "Default"},
        {{"language=ru"}, "Veltra Russian"},
        {{"language=ru-ru"}, "Veltra Russian"},
        {{"language=RU-RU"}, "Veltra Russian"},
        {{"language=be"}, "Veltra Belarussian"},
        {{"language=be-BY"}, "Veltra Belarussian"},
        {{"language=c"}, "Default"},
        {{"language=NULL"}, "Default"},
        {{"language=en"}, "Default"},
        {{"language=be", "language=NULL"}, "Default"},
        {{"language=ru", "synthesis_voice=Veltra Belarussian"}, "Veltra Belarussian"},
        {{"language=be", "synthesis_voice=NULL"}, "Veltra Belarussian"},
        {{"language=be", "synthesis_voice=Irina"}, "Veltra Belarussian"},
    };
    for (const auto& c : cases)
    {
        SpeechSettings settings;
        for (const std::string& line : c.lines)
            ASSERT_TRUE(settings.set(line)) << line;
        EXPECT_EQ(settings.voiceName("Default"), c.voice) << testing::PrintToString(c.lines);
    }
}

TEST(SpeechSettings, PunctuationAndSpelling)
{
    SpeechSettings settings;
    EXPECT_EQ(settings.speakFlags(), 0u);
    // all and most ask for spoken punctuation, none and some give no flag; each mode replaces the
    // previous one, so the loop also checks that the flag is cleared again.
    const struct
    {
        const char* mode;
        sapi::platform::DWORD flags;
    } modes[] = {{"all", sapi::platform::SPF_NLP_SPEAK_PUNC},
                 {"none", 0},
                 {"most", sapi::platform::SPF_NLP_SPEAK_PUNC},
                 {"some", 0}};
    for (const auto& m : modes)
    {
        ASSERT_TRUE(settings.set(std::string("punctuation_mode=") + m.mode));
        EXPECT_EQ(settings.speakFlags(), m.flags) << m.mode;
    }
    EXPECT_FALSE(settings.spelling());
    ASSERT_TRUE(settings.set("spelling_mode=on"));
    EXPECT_TRUE(settings.spelling());
    ASSERT_TRUE(settings.set("spelling_mode=off"));
    EXPECT_FALSE(settings.spelling());
}

TEST(SpeechSettings, WhatCannotBeTakenChangesNothing)
{
    SpeechSettings settings;
    ASSERT_TRUE(settings.set("rate=30"));
    // rate=30 maps to 3; each refused line (no value, empty value, a word, a number with a suffix,
    // an unknown mode or key) must leave that 3 in place.
    for (const char* line : {"rate", "rate=", "rate=fast", "rate=3x", "punctuation_mode=loud", "spelling_mode=yes",
                             "cap_let_recogn=shout", "colour=blue"})
        EXPECT_FALSE(settings.set(line)) << line;
    EXPECT_EQ(settings.hostRate(), 3);
    // These lines are accepted even though no getter in these tests reads them.
    for (const char* line : {"pitch_range=20", "cap_let_recogn=icon", "voice=female1"})
        EXPECT_TRUE(settings.set(line)) << line;
}

}
