/*
 * Checks parseHostOptions three ways: one call that sets every option, calls that rely on the
 * defaults or choose the voice by --lang, and a list of argument sets that must each throw
 * UsageError. Voices are checked through their token values, not through pointers.
 */
#include "../host_options.h"

#include <speech-host/voice_tokens.h>

#include <gtest/gtest.h>

using namespace veltra;

namespace {

TEST(HostOptions, ParsesEveryOption)
{
    // The last positional argument is the script; "--events -" is accepted here because -o names a
    // file rather than standard output.
    const HostOptions o = parseHostOptions({"--db", "x.db", "--voice", "Veltra Belarussian", "--punct", "--no-bookmarks",
                                            "--abort-after", "3", "--site-rate", "-10", "--site-volume", "0",
                                            "--change-after", "2", "--events", "-", "--verbose", "-o", "out.wav",
                                            "script.txt"});
    EXPECT_EQ(o.database, "x.db");
    ASSERT_NE(o.voice, nullptr);
    // --voice takes the full voice name, and the chosen token's Lang value shows which voice was
    // found.
    EXPECT_EQ(tokenValue(*o.voice, L"Lang"), L"be");
    EXPECT_TRUE(o.speakPunctuation);
    EXPECT_FALSE(o.actions.bookmarks);
    EXPECT_EQ(o.actions.abortAfterChunks, 3u);
    EXPECT_EQ(o.actions.rate, -10);
    EXPECT_EQ(o.actions.volume, 0);
    EXPECT_EQ(o.actions.changeAfterChunks, 2u);
    EXPECT_EQ(o.events, "-");
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.output, "out.wav");
    EXPECT_EQ(o.script, "script.txt");

    // With only "-o -" and the script "-", the voice is the Russian one, bookmarks stay on, and
    // abort, rate, volume and events are left unset.
    const HostOptions defaults = parseHostOptions({"-o", "-", "-"});
    EXPECT_EQ(tokenValue(*defaults.voice, L"VoiceName"), L"Veltra Russian");
    EXPECT_TRUE(defaults.actions.bookmarks);
    EXPECT_FALSE(defaults.actions.abortAfterChunks);
    EXPECT_FALSE(defaults.actions.rate);
    EXPECT_FALSE(defaults.actions.volume);
    EXPECT_EQ(defaults.events, "");
    EXPECT_EQ(defaults.script, "-");
    EXPECT_EQ(tokenValue(*parseHostOptions({"--lang", "be", "-o", "a.wav", "s"}).voice, L"VoiceName"),
              L"Veltra Belarussian");
    EXPECT_TRUE(parseHostOptions({"--help"}).help);
}

TEST(HostOptions, RejectsWhatItCannotUse)
{
    // Each set breaks one rule: no script, no -o, two scripts, an empty script, output, events,
    // database or voice, volume above 100, rate below -10, a non-numeric count, an option with no
    // value, both outputs on standard output, --lang with --voice, a voice name that differs only
    // in case, and an unknown language.
    const std::vector<std::vector<std::string>> bad = {
        {"-o", "a.wav"},
        {"s"},
        {"-o", "a.wav", "s", "t"},
        {"-o", "a.wav", ""},
        {"-o", "", "s"},
        {"-o", "a.wav", "--events", "", "s"},
        {"-o", "a.wav", "--db", "", "s"},
        {"-o", "a.wav", "--voice", "", "s"},
        {"-o", "a.wav", "--site-volume", "101", "s"},
        {"-o", "a.wav", "--site-rate", "-11", "s"},
        {"-o", "a.wav", "--change-after", "x", "s"},
        {"-o", "a.wav", "--abort-after"},
        {"-o", "-", "--events", "-", "s"},
        {"-o", "a.wav", "--lang", "be", "--voice", "Veltra Russian", "s"},
        {"-o", "a.wav", "--voice", "Veltra russian", "s"},
        {"-o", "a.wav", "--lang", "en", "s"},
    };
    for (const auto& arguments : bad)
        EXPECT_THROW(parseHostOptions(arguments), UsageError) << arguments.back();
}

}
