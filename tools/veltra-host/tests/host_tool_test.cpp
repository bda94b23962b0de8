// veltra-host end to end: fragment scripts spoken through the engine object
// over the fixture database.
#include "tool_runner.h"
#include "wav_view.h"

#include <base_test/temporary_directory.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using veltra::test::linesOf;
using veltra::test::readFile;
using veltra::test::readWav;
using veltra::test::runTool;
using veltra::test::ToolResult;
using veltra::test::WavView;

namespace {

using Samples = std::vector<std::int16_t>;

// The sentences are spoken as they stand; the two-sentence one is used where a run must give the
// voice more than one chunk to drop or abort after.
const char* const kRussian = "Мама ушла домой, кот устал.";
const char* const kRussianTwoSentences = "Мама ушла домой. Кот устал.";
const char* const kRussianOther = "Сегодня она пьёт молоко.";

// The parsed WAV and the event file's lines from one successful run.
struct Speech
{
    WavView wav;
    std::vector<std::string> events;
};

// Each test gets a fresh temporary directory; every speak call writes speech.wav and events.txt in
// it again, overwriting the previous run's files.
class HostToolTest : public ::testing::Test
{
protected:
    // veltra-host over the fixture database, the script on standard input.
    ToolResult host(std::vector<std::string> arguments, const std::string& script)
    {
        // --db must come first and "-" last, so the script is read from standard input and the
        // caller's arguments sit between them.
        arguments.insert(arguments.begin(), {"--db", VELTRA_FIXTURE_DB});
        arguments.push_back("-");
        return runTool(VELTRA_HOST, arguments, script);
    }

    // The WAV and the event lines of a successful run.
    Speech speak(const std::string& script, std::vector<std::string> arguments = {})
    {
        const std::string wav = directory.filePath("speech.wav");
        const std::string events = directory.filePath("events.txt");
        // Events always go to a file here, so standard output must stay empty.
        arguments.insert(arguments.end(), {"-o", wav, "--events", events});
        const ToolResult result = host(arguments, script);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");
        // Warnings of the fixture's small dictionaries, never information.
        EXPECT_EQ(result.err.find("[INF]"), std::string::npos) << result.err;
        Speech speech{readWav(readFile(wav)), linesOf(readFile(events))};
        EXPECT_TRUE(speech.wav.isPcm16Mono());
        EXPECT_EQ(speech.wav.sampleFreq, 48000u);
        // The header's data size must match the bytes that are actually present, which shows the
        // header was completed after streaming.
        EXPECT_EQ(speech.wav.dataSize, speech.wav.sampleBytes.size());
        return speech;
    }

    // Most checks compare sample vectors exactly, so two runs must produce identical audio.
    Samples samples(const std::string& script, const std::vector<std::string>& arguments = {})
    {
        return speak(script, arguments).wav.samples();
    }

    tts::engine::test::TemporaryDirectory directory;
};

// First is taken by value so the result can be built in place and returned.
Samples joined(Samples first, const Samples& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The size check comes first because three-iterator std::equal would read past the end of whole if
// part were longer.
bool startsWith(const Samples& whole, const Samples& part)
{
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

// A bookmark's event line: audio positions start at 2.
std::string bookmarkLine(std::size_t samplesBefore, const std::string& name)
{
    // The numeric field is std::atol of the name. "5 with words" gives 5, "-3" gives -3, and a
    // name with no leading digits gives 0. For example, a bookmark after 1000 samples named "two"
    // gives "bookmark\t1002\t0\ttwo".
    return "bookmark\t" + std::to_string(2 + samplesBefore) + "\t" + std::to_string(std::atol(name.c_str())) + "\t" +
           name;
}

TEST_F(HostToolTest, SpeaksRussianAndBelarusianWithBookmarks)
{
    // Each bookmark comes where the speech after it begins: after the
    // speech of the script before it.
    struct Bookmark
    {
        std::string name;
        std::string scriptBefore;
    };
    struct Case
    {
        std::vector<std::string> voice;
        std::string script;
        std::vector<Bookmark> bookmarks;
    };
    const std::string greeting = "text Мама ушла домой.\n";
    // Bookmark 1 comes before any speech. Bookmark two comes after the greeting, before the
    // silence that follows it. Bookmark -3 comes after all the audio, including the 100 ms
    // silence.
    const std::string twoTexts = "bookmark 1\n" + greeting + "bookmark two\nsilence 100\ntext Кот устал.\nbookmark -3\n";
    // The third case puts two bookmarks back to back, so both must carry the same offset.
    const Case cases[] = {
        {{}, twoTexts, {{"1", ""}, {"two", greeting}, {"-3", twoTexts}}},
        {{"--voice", "Veltra Russian"}, greeting + "bookmark 5 with words\n", {{"5 with words", greeting}}},
        {{"--lang", "be"}, "text Мова. Школа ідзе.\nbookmark 1\nbookmark 2\n",
         {{"1", "text Мова. Школа ідзе.\n"}, {"2", "text Мова. Школа ідзе.\n"}}},
        {{"--voice", "Veltra Belarussian"}, "text Мова.\nbookmark закладка\n", {{"закладка", "text Мова.\n"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.script);
        const Speech speech = speak(c.script, c.voice);
        // More than a quarter second (12000 samples) and a peak above 1000 show that speech was
        // actually produced, not just silence.
        EXPECT_GT(speech.wav.samples().size(), 48000u / 4);
        EXPECT_GT(speech.wav.peak(), 1000);
        std::vector<std::string> expected;
        for (const Bookmark& bookmark : c.bookmarks)
        {
            // The expected offset is the sample count of the prefix script spoken alone; an empty
            // prefix means 0, so no run is needed.
            const std::size_t before =
                bookmark.scriptBefore.empty() ? 0 : speak(bookmark.scriptBefore, c.voice).wav.samples().size();
            expected.push_back(bookmarkLine(before, bookmark.name));
        }
        EXPECT_EQ(speech.events, expected);
    }
    // The voice token decides the language: Belarusian differs from Russian.
    EXPECT_NE(samples("text Мова.\n", {"--lang", "be"}), samples("text Мова.\n"));
    EXPECT_EQ(samples("text Мова.\n", {"--lang", "be"}), samples("text Мова.\n", {"--voice", "Veltra Belarussian"}));
}

TEST_F(HostToolTest, SilencesHaveTheirLengthUpToTenSeconds)
{
    struct Case
    {
        const char* script;
        std::size_t samples;
    };
    // At 48000 Hz, 500 ms is 24000 samples, and 1 ms plus 2 ms is 48 plus 96, or 144. 20000 ms is
    // capped at ten seconds, which is 480000.
    const Case cases[] = {
        {"silence 500\n", 24000},
        {"silence 1\nsilence 2\n", 144},
        {"silence 0\n", 0},
        {"silence 20000\n", 480000},
    };
    for (const Case& c : cases)
    {
        const Samples silence = samples(c.script);
        EXPECT_EQ(silence.size(), c.samples) << c.script;
        // Every sample must be zero; the count is cast to long to match the signed type of
        // std::count.
        EXPECT_EQ(std::count(silence.begin(), silence.end(), 0), static_cast<long>(c.samples)) << c.script;
    }
    // Between two texts, the silence lies between their speech.
    const Samples first = samples(std::string("text ") + kRussian);
    const Samples second = samples(std::string("text ") + kRussianOther);
    // 250 ms is 12000 zero samples, placed exactly between the two texts' speech.
    EXPECT_EQ(samples(std::string("text ") + kRussian + "\nsilence 250\ntext " + kRussianOther),
              joined(joined(first, Samples(12000, 0)), second));
}

// A change of prosody ends the text collected so far: what came before it
// is spoken as before, what follows with the new setting.
TEST_F(HostToolTest, AProsodyChangeAppliesFromItsFragmentOn)
{
    const std::string normal = std::string("text ") + kRussian + "\n";
    const Samples speech = samples(normal);
    // Rate 10 must give less than two thirds of the normal length, and rate -10 more than one and
    // a half times.
    EXPECT_LT(samples("rate 10\n" + normal).size(), speech.size() * 2 / 3);
    EXPECT_GT(samples("rate -10\n" + normal).size(), speech.size() * 3 / 2);
    // Rates beyond the host's range clamp.
    EXPECT_EQ(samples("rate 25\n" + normal), samples("rate 10\n" + normal));
    const Samples higher = samples("pitch 6\n" + normal);
    EXPECT_NE(higher, speech);
    // Pitch is clamped too: 40 sounds the same as 10.
    EXPECT_EQ(samples("pitch 40\n" + normal), samples("pitch 10\n" + normal));

    const Samples half = samples("volume 50\n" + normal);
    ASSERT_EQ(half.size(), speech.size());
    for (std::size_t i = 0; i < speech.size(); ++i)
        ASSERT_LE(std::abs(2 * half[i] - speech[i]), 2) << i;

    const std::string other = std::string("text ") + kRussianOther + "\n";
    // A volume change after the first text leaves that text's samples unchanged and applies only
    // to what follows.
    EXPECT_EQ(samples(normal + "volume 50\n" + other), joined(speech, samples("volume 50\n" + other)));
}

TEST_F(HostToolTest, TheHostsVolumeAndRateApplyToFragmentsThatKeepTheirDefaults)
{
    const std::string normal = std::string("text ") + kRussian + "\n";
    // --site-volume and --site-rate act like the matching script directive when the script keeps
    // its defaults.
    EXPECT_EQ(samples(normal, {"--site-volume", "50"}), samples("volume 50\n" + normal));
    EXPECT_EQ(samples(normal, {"--site-rate", "10"}), samples("rate 10\n" + normal));
    // A fragment's own volume overrides the host's.
    EXPECT_EQ(samples("volume 30\n" + normal, {"--site-volume", "50"}), samples("volume 30\n" + normal));
    // The host rate adds to the fragment's.
    EXPECT_EQ(samples("rate -4\n" + normal, {"--site-rate", "4"}), samples(normal));
}

// A change the host makes during the speech is pending until the next
// fragment: the voice drops the chunks in between. (The voice speaks the
// text it collected when the prosody changes, a silence comes or the list
// ends, so the empty silence makes the first text speak before the second
// fragment is read.)
TEST_F(HostToolTest, ChunksAreDroppedWhileAChangeIsPending)
{
    const std::string first = std::string("text ") + kRussianTwoSentences + "\n";
    const std::string second = std::string("text ") + kRussianOther + "\n";
    const Samples whole = samples(first);
    // --change-after 1 makes the host change the volume after the first chunk. The rest of the
    // first text is dropped, and the second text is spoken at the new volume.
    const Samples changed = samples(first + "silence 0\n" + second, {"--site-volume", "50", "--change-after", "1"});
    const Samples tail = samples("volume 50\n" + second);
    ASSERT_GT(changed.size(), tail.size());
    // Head is whatever comes before the second text's half-volume speech; it must be a strict,
    // non-empty prefix of the first text alone.
    const Samples head(changed.begin(), changed.end() - static_cast<long>(tail.size()));
    EXPECT_EQ(Samples(changed.end() - static_cast<long>(tail.size()), changed.end()), tail);
    EXPECT_TRUE(startsWith(whole, head));
    EXPECT_GT(head.size(), 0u);
    EXPECT_LT(head.size(), whole.size());
    // Without the silence both texts are one, and all after the first chunk is dropped.
    const Samples joinedText = samples(first + second, {"--site-volume", "50", "--change-after", "1"});
    // Without the silence, the texts form one run, so the output is only the first chunk, the same
    // head as above.
    EXPECT_EQ(joinedText, head);
}

TEST_F(HostToolTest, AnAbortStopsTheSpeechAndKeepsTheBookmarksCollected)
{
    const std::string script = std::string("bookmark 1\ntext ") + kRussianTwoSentences + "\nbookmark 2\ntext " +
                               kRussianOther + "\n";
    const Speech whole = speak(script);
    EXPECT_EQ(whole.events.size(), 2u);

    // Aborting after one chunk keeps a prefix of the full speech.
    const Speech one = speak(script, {"--abort-after", "1"});
    EXPECT_GT(one.wav.samples().size(), 0u);
    EXPECT_LT(one.wav.samples().size(), whole.wav.samples().size());
    EXPECT_TRUE(startsWith(whole.wav.samples(), one.wav.samples()));
    // The first with the speech after it; the second, never reached, at the end.
    EXPECT_EQ(one.events, (std::vector<std::string>{bookmarkLine(0, "1"), bookmarkLine(one.wav.samples().size(), "2")}));

    // Aborting after zero chunks writes no audio and no events, not even the bookmark that comes
    // before the text.
    const Speech none = speak(script, {"--abort-after", "0"});
    EXPECT_EQ(none.wav.dataSize, 0u);
    EXPECT_TRUE(none.events.empty());
}

TEST_F(HostToolTest, BookmarksAreSentOnlyToAHostThatWantsThem)
{
    const Speech speech = speak("text Мама.\nbookmark 1\n", {"--no-bookmarks"});
    EXPECT_GT(speech.wav.dataSize, 0u);
    EXPECT_TRUE(speech.events.empty());
}

TEST_F(HostToolTest, SpokenPunctuationNamesTheMarks)
{
    const std::string script = "text Кот, кот.\n";
    // With punctuation spoken, the comma and full stop add audio, so the output gets longer.
    EXPECT_GT(samples(script, {"--punct"}).size(), samples(script).size());
}

// Standard output takes the WAV or the events, never the engine's log.
TEST_F(HostToolTest, StandardOutputCarriesOnlyWhatItIsGiven)
{
    const std::string script = std::string("text ") + kRussian + "\nbookmark 3\n";
    const Speech file = speak(script);

    // With "-o -" the WAV goes to standard output and standard error stays empty.
    const ToolResult wav = host({"-o", "-"}, script);
    EXPECT_EQ(wav.status, 0) << wav.err;
    EXPECT_EQ(wav.err, "");
    EXPECT_EQ(readWav(wav.out).sampleBytes, file.wav.sampleBytes);

    // "--events -" sends the same event lines to standard output instead.
    const ToolResult events = host({"-o", directory.filePath("x.wav"), "--events", "-"}, script);
    EXPECT_EQ(events.status, 0) << events.err;
    EXPECT_EQ(linesOf(events.out), file.events);

    // --verbose adds the engine's information on standard error only.
    const ToolResult verbose = host({"--verbose", "-o", "-"}, script);
    EXPECT_EQ(verbose.status, 0);
    EXPECT_EQ(readWav(verbose.out).sampleBytes, file.wav.sampleBytes);
    // The information line appears only on standard error; the WAV bytes stay the same.
    EXPECT_NE(verbose.err.find("[INF][Aggregator] Aggregator run"), std::string::npos);
}

TEST_F(HostToolTest, ScriptFilesAreReadLikeStandardInput)
{
    const std::string script = "text Мама.\n";
    directory.writeFile("script.txt", script);
    const std::string wav = directory.filePath("from-file.wav");
    // A script path as the last argument must give the same samples as the script piped on
    // standard input.
    const ToolResult result = runTool(VELTRA_HOST, {"--db", VELTRA_FIXTURE_DB, "-o", wav, directory.filePath("script.txt")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(readWav(readFile(wav)).samples(), samples(script));
}

TEST_F(HostToolTest, UsageAndScriptErrorsExitWithTwo)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string script;
        std::string message;
    };
    const std::string wav = directory.filePath("speech.wav");
    const Case cases[] = {
        {{"-o", wav}, "text a\nfrobnicate\n", "veltra-host: script line 2: unknown directive 'frobnicate'\n"},
        {{"-o", wav}, "volume 150\n", "veltra-host: script line 1: volume needs an integer from 0 to 100, not '150'\n"},
        {{"-o", wav}, "# nothing\nrate 3\n", "veltra-host: the script has no fragment to speak\n"},
        {{"-o", wav, "--voice", "Veltra"}, "text a\n",
         "veltra-host: unknown voice 'Veltra' (use 'Veltra Russian' or 'Veltra Belarussian')\n"},
        {{"-o", wav, "--voice", "Veltra Russian", "--lang", "ru"}, "text a\n",
         "veltra-host: --voice and --lang cannot be combined\n"},
        {{"-o", wav, "--lang", "en"}, "text a\n", "veltra-host: unknown language 'en' (use ru or be)\n"},
        {{}, "text a\n", "veltra-host: give the WAV file with -o FILE.wav (- for standard output)\n"},
        {{"-o", "-", "--events", "-"}, "text a\n", "veltra-host: -o - and --events - cannot both use standard output\n"},
        {{"-o", wav, "--abort-after", "-1"}, "text a\n",
         "veltra-host: option --abort-after needs an integer from 0 to 4294967295, not '-1'\n"},
        {{"-o", wav, "--site-rate", "11"}, "text a\n",
         "veltra-host: option --site-rate needs an integer from -10 to 10, not '11'\n"},
        {{"-o", wav, "--frobnicate"}, "text a\n", "veltra-host: unknown option --frobnicate\n"},
    };
    for (const Case& c : cases)
    {
        const ToolResult result = host(c.arguments, c.script);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_EQ(result.out, "");
        // Only the message prefix is compared, since the usage text may follow it.
        EXPECT_EQ(result.err.substr(0, c.message.size()), c.message);
    }
    // None of these failures creates the WAV file.
    EXPECT_FALSE(std::filesystem::exists(wav));

    const ToolResult missingDatabase = runTool(VELTRA_HOST, {"--db", "/nonexistent/resources.db", "-o", wav, "-"}, "text a\n");
    EXPECT_EQ(missingDatabase.status, 2);
    // rfind(..., 0) == 0 tests that the error output starts with the message.
    EXPECT_EQ(missingDatabase.err.rfind("veltra-host: cannot read the resource database '/nonexistent/resources.db'\n", 0), 0u);
    const ToolResult missingScript = runTool(VELTRA_HOST, {"--db", VELTRA_FIXTURE_DB, "-o", wav, "/nonexistent/script.txt"});
    EXPECT_EQ(missingScript.status, 2);
    EXPECT_EQ(missingScript.err.rfind("veltra-host: cannot read the script '/nonexistent/script.txt'\n", 0), 0u);

    const ToolResult help = runTool(VELTRA_HOST, {"--help"});
    EXPECT_EQ(help.status, 0);
    // --help needs no database or output and exits with 0.
    EXPECT_EQ(help.out.rfind("usage: veltra-host", 0), 0u);
}

// Failures of the engine object and of the output: status 1, the reason on
// standard error, no file left.
TEST_F(HostToolTest, FailuresExitWithOne)
{
    const std::string notADatabase = directory.filePath("not-a-database.db");
    // The file is readable, so it passes the database check at startup; the failure comes from
    // creating the engine object, with status 1 and the code shown as the last line.
    directory.writeFile("not-a-database.db", "this is not an SQLite database, only text that is long enough to matter");
    const std::string wav = directory.filePath("speech.wav");
    const ToolResult rejected = runTool(VELTRA_HOST, {"--db", notADatabase, "-o", wav, "-"}, "text Мама.\n");
    EXPECT_EQ(rejected.status, 1);
    EXPECT_EQ(linesOf(rejected.err).back(), "veltra-host: CreateInstance failed: 0x8007000E");
    EXPECT_FALSE(std::filesystem::exists(wav));

    // Writing to /dev/full fails with "No space left on device", which the tool reports with
    // status 1.
    const ToolResult full = host({"-o", "/dev/full"}, "text Мама.\n");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "veltra-host: cannot write '/dev/full': No space left on device\n");

    // The events directory does not exist, so the events file cannot be opened.
    const ToolResult events = host({"-o", wav, "--events", directory.filePath("missing/events.txt")}, "text Мама.\n");
    EXPECT_EQ(events.status, 1);
    EXPECT_EQ(events.err, "veltra-host: cannot write the events to '" + directory.filePath("missing/events.txt") + "'\n");
}

}
