/*
 * Tests parseFragmentScript, which reads one directive per line. text, spell and bookmark make a
 * fragment from the rest of the line, silence makes a silence fragment, and rate, volume and pitch
 * set the prosody that later fragments carry. Each parsed fragment is compared field by field with
 * an Expected record. A bad script must throw a ScriptError that carries the number of its first
 * bad line.
 */
#include <speech-host/fragment_script.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace veltra;
using namespace sapi::platform;

namespace {

// A fragment as the tests write it down.
struct Expected
{
    SPVACTIONS action;
    std::wstring text;
    LONG rate;
    USHORT volume;
    LONG pitch;
    ULONG silenceMs;
};

// The traces name the script and the fragment index of any mismatch. A wrong count stops the
// comparison before it indexes past the end.
void expectFragments(const std::string& script, const std::vector<Expected>& expected)
{
    SCOPED_TRACE(script);
    const std::vector<ScriptFragment> fragments = parseFragmentScript(script);
    ASSERT_EQ(fragments.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(fragments[i].action, expected[i].action);
        EXPECT_EQ(fragments[i].text, expected[i].text);
        EXPECT_EQ(fragments[i].rate, expected[i].rate);
        EXPECT_EQ(fragments[i].volume, expected[i].volume);
        EXPECT_EQ(fragments[i].pitch, expected[i].pitch);
        EXPECT_EQ(fragments[i].silenceMs, expected[i].silenceMs);
    }
}

TEST(FragmentScript, EveryDirectiveMakesItsFragmentWithTheProsodyInForce)
{
    // The first text comes before any change, so it has the defaults: rate 0, volume 100, pitch 0.
    // Rate -3 reaches the bookmark, while volume 40 and pitch 7 apply from the silence on. "rate
    // 0" resets only the rate for the last text, which ends without a line break.
    expectFragments("# a greeting\n"
                    "text Добры дзень!\n"
                    "\n"
                    "rate -3\n"
                    "bookmark 12\n"
                    "volume 40\n"
                    "pitch 7\n"
                    "silence 250\n"
                    "spell ФСБ\n"
                    "rate 0\n"
                    "text Ещё раз.",
                    {
                        {SPVA_Speak, L"Добры дзень!", 0, 100, 0, 0},
                        {SPVA_Bookmark, L"12", -3, 100, 0, 0},
                        {SPVA_Silence, L"", -3, 40, 7, 250},
                        {SPVA_SpellOut, L"ФСБ", -3, 40, 7, 0},
                        {SPVA_Speak, L"Ещё раз.", 0, 40, 7, 0},
                    });
}

// Texts are the rest of the line after one blank; blanks before the
// directive, a CR before the line break and comment lines do not count.
TEST(FragmentScript, LinesAreReadAsTheyStand)
{
    struct Case
    {
        std::string script;
        std::vector<Expected> fragments;
    };
    const Case cases[] = {
        {"text  two blanks\n", {{SPVA_Speak, L" two blanks", 0, 100, 0, 0}}},
        {"text\tafter a tab # not a comment\r\n", {{SPVA_Speak, L"after a tab # not a comment", 0, 100, 0, 0}}},
        {"   bookmark mark one\n", {{SPVA_Bookmark, L"mark one", 0, 100, 0, 0}}},
        {"  # indented comment\n\t\n\r\n", {}},
        {"silence 0\nsilence 4294967295", {{SPVA_Silence, L"", 0, 100, 0, 0}, {SPVA_Silence, L"", 0, 100, 0, 4294967295u}}},
        {"rate 25\npitch -2147483648\nvolume 0\ntext x\n", {{SPVA_Speak, L"x", 25, 0, -2147483648, 0}}},
        {"", {}},
    };
    for (const Case& c : cases)
        expectFragments(c.script, c.fragments);
}

TEST(FragmentScript, TheFirstBadLineIsReportedWithItsNumber)
{
    struct Case
    {
        const char* script;
        unsigned line;
        const char* message;
    };
    // Each message names the line and what the directive needed. The ranges are 0..4294967295 for
    // silence, the signed 32-bit range for rate and pitch, and 0..100 for volume. The value is
    // everything after one separator blank, so "rate  2" is refused as ' 2'.
    const Case cases[] = {
        {"text ok\nspeak hello\n", 2, "line 2: unknown directive 'speak'"},
        {"Text hello", 1, "line 1: unknown directive 'Text'"},
        {"# fine\ntext\n", 2, "line 2: text needs a text"},
        {"text \n", 1, "line 1: text needs a text"},
        {"spell", 1, "line 1: spell needs a text"},
        {"bookmark\r\n", 1, "line 1: bookmark needs a text"},
        {"silence -1", 1, "line 1: silence needs an integer from 0 to 4294967295, not '-1'"},
        {"silence 4294967296", 1, "line 1: silence needs an integer from 0 to 4294967295, not '4294967296'"},
        {"silence 1.5", 1, "line 1: silence needs an integer from 0 to 4294967295, not '1.5'"},
        {"rate +2", 1, "line 1: rate needs an integer from -2147483648 to 2147483647, not '+2'"},
        {"rate  2", 1, "line 1: rate needs an integer from -2147483648 to 2147483647, not ' 2'"},
        {"pitch 2 ", 1, "line 1: pitch needs an integer from -2147483648 to 2147483647, not '2 '"},
        {"pitch", 1, "line 1: pitch needs an integer from -2147483648 to 2147483647, not ''"},
        {"volume 101", 1, "line 1: volume needs an integer from 0 to 100, not '101'"},
        {"volume 0x10", 1, "line 1: volume needs an integer from 0 to 100, not '0x10'"},
        {"\n\ntext \xD0\x9F\xD1\n", 3, "line 3: not valid UTF-8"},
    };
    for (const Case& c : cases)
    {
        try
        {
            parseFragmentScript(c.script);
            ADD_FAILURE() << "accepted: " << c.script;
        }
        catch (const ScriptError& e)
        {
            EXPECT_EQ(e.line(), c.line) << c.script;
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}
