// Speech from the command line: WAV files, standard output, the terminal
// rule, and failures to write. Speech through the engine object has tests
// of its own; here the engine alone speaks where the voice's own output
// matters.
#include "fixture_say.h"
#include "tool_runner.h"
#include "wav_view.h"

#include <base_test/temporary_directory.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using veltra::test::readFile;
using veltra::test::readWav;
using veltra::test::runTool;
using veltra::test::runToolOnTerminal;
using veltra::test::say;
using veltra::test::ToolResult;
using veltra::test::WavView;

namespace {

// The text most tests speak. Without --lang the fixture voice gives it at 48000 Hz, which the pipe
// test expects.
const char* const kRussian = "Мама ушла домой, кот устал. Сегодня она пьёт молоко.";

// Each test gets a fresh temporary directory. speechFile always writes the same speech.wav there,
// so each call overwrites the one before.
class SpeechOutputTest : public ::testing::Test
{
protected:
    // The WAV the tool writes to -o for the arguments.
    WavView speechFile(std::vector<std::string> arguments)
    {
        const std::string path = directory.filePath("speech.wav");
        // The -o pair goes in front, so the caller's arguments keep their order with the text
        // last.
        arguments.insert(arguments.begin(), {"-o", path});
        const ToolResult result = say(arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        // With -o the speech goes to the file, so anything on standard output would be a stray
        // write.
        EXPECT_EQ(result.out, "");
        return readWav(readFile(path));
    }

    tts::engine::test::TemporaryDirectory directory;
};

TEST_F(SpeechOutputTest, AFileHoldsTheVoicesSpeechForEitherLanguage)
{
    struct Case
    {
        const char* language;
        const char* text;
        // The rate the voice uses for the language. It also sets the minimum length: half of it in
        // samples is half a second.
        unsigned sampleFreq;
    };
    const Case cases[] = {
        {"ru", kRussian, 48000},
        {"be", "Мова. Школа ідзе.", 44100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        const WavView wav = speechFile({"--engine-only", "--lang", c.language, c.text});
        EXPECT_TRUE(wav.isPcm16Mono());
        EXPECT_EQ(wav.sampleFreq, c.sampleFreq);
        // The header must agree with itself. The data size equals the bytes read and two bytes per
        // 16-bit mono sample. The RIFF size is the 36 header bytes after its own field plus the
        // data, so 96000 data bytes give 96036.
        EXPECT_EQ(wav.dataSize, wav.sampleBytes.size());
        EXPECT_EQ(wav.dataSize, 2 * wav.samples().size());
        EXPECT_EQ(wav.riffSize, 36 + wav.dataSize);
        // Several tenths of a second of sound, not silence.
        EXPECT_GT(wav.samples().size(), c.sampleFreq / 2);
        // Peak of the 16-bit samples, whose full scale is 32767; above 1000 rules out
        // near-silence.
        EXPECT_GT(wav.peak(), 1000);
    }
}

// Standard output gets the same speech: with its sizes when it is a file,
// with sizes that run to the end of the stream when it is a pipe.
TEST_F(SpeechOutputTest, StandardOutputGetsTheSameSpeech)
{
    // Reference speech written to a file through -o on the default path. The redirect and the pipe
    // must carry the same sample bytes.
    const WavView file = speechFile({kRussian});

    // The runner's standard output is no terminal, so the tool writes there without -o, and a
    // seekable output gets real sizes in its header.
    const ToolResult redirected = say({kRussian});
    EXPECT_EQ(redirected.status, 0) << redirected.err;
    const WavView fromRedirect = readWav(redirected.out);
    EXPECT_EQ(fromRedirect.dataSize, file.dataSize);
    EXPECT_EQ(fromRedirect.sampleBytes, file.sampleBytes);

    // $0 is the tool and "$@" the rest. Piping through cat makes standard output an unseekable
    // pipe, and pipefail makes the status the tool's rather than cat's.
    const ToolResult piped = runTool("/bin/bash", {"-c", "set -o pipefail; \"$0\" \"$@\" | cat", VELTRA_SAY, "--db",
                                                   VELTRA_FIXTURE_DB, "-o", "-", kRussian});
    EXPECT_EQ(piped.status, 0) << piped.err;
    const WavView fromPipe = readWav(piped.out);
    EXPECT_TRUE(fromPipe.isPcm16Mono());
    EXPECT_EQ(fromPipe.sampleFreq, 48000u);
    // Sizes cannot be written back into a pipe, so both fields hold 0xFFFFFFFF, meaning the data
    // runs to the end of the stream.
    EXPECT_EQ(fromPipe.riffSize, 0xFFFFFFFFu);
    EXPECT_EQ(fromPipe.dataSize, 0xFFFFFFFFu);
    EXPECT_EQ(fromPipe.sampleBytes, file.sampleBytes);
}

TEST_F(SpeechOutputTest, ATerminalGetsSpeechOnlyWhenForced)
{
    // Standard output is a terminal here, so without -o the run is refused with usage status 2.
    const ToolResult refused = runToolOnTerminal(VELTRA_SAY, {"--db", VELTRA_FIXTURE_DB, kRussian});
    EXPECT_EQ(refused.status, 2);
    // The terminal turns each "\n" into "\r\n". rfind(..., 0) == 0 tests that the output starts
    // with the message followed by the usage text.
    EXPECT_EQ(refused.out.rfind("veltra-say: standard output is a terminal; give -o FILE.wav (or -o - to force)\r\n"
                                "usage: veltra-say",
                                0),
              0u)
        << refused.out;

    const ToolResult forced = runToolOnTerminal(VELTRA_SAY, {"--db", VELTRA_FIXTURE_DB, "-o", "-", kRussian});
    EXPECT_EQ(forced.status, 0);
    // Forced with -o -, the WAV bytes reach the terminal anyway.
    EXPECT_EQ(forced.out.rfind("RIFF", 0), 0u);
}

TEST_F(SpeechOutputTest, RateAndPitchChangeTheSpeech)
{
    const WavView normal = speechFile({"--engine-only", kRussian});
    // Rate 2 should roughly halve the data and 0.5 roughly double it. The 2/3 and 3/2 bounds leave
    // room for what does not scale exactly.
    EXPECT_LT(speechFile({"--engine-only", "--rate", "2", kRussian}).dataSize, normal.dataSize * 2 / 3);
    EXPECT_GT(speechFile({"--engine-only", "--rate", "0.5", kRussian}).dataSize, normal.dataSize * 3 / 2);
    const WavView higher = speechFile({"--engine-only", "--pitch", "5", kRussian});
    // Pitch changes the samples but not the duration.
    EXPECT_EQ(higher.dataSize, normal.dataSize);
    EXPECT_NE(higher.sampleBytes, normal.sampleBytes);
}

// A failure to write ends the run with status 1 and says why, on either
// path; no partial file is left behind.
TEST_F(SpeechOutputTest, AFailureToWriteIsReported)
{
    // The parent directory does not exist, so opening the file fails. /dev/full opens, but every
    // write to it fails with "No space left on device".
    const std::string missing = directory.filePath("missing/speech.wav");
    struct Case
    {
        std::string output;
        std::string message;
    };
    const Case cases[] = {
        {missing, "veltra-say: cannot write '" + missing + "': No such file or directory\n"},
        {"/dev/full", "veltra-say: cannot write '/dev/full': No space left on device\n"},
    };
    // The engine-only path and the default path (no extra argument). Each must report both
    // failures the same way.
    const std::vector<std::vector<std::string>> paths = {{"--engine-only"}, {}};
    for (const auto& path : paths)
        for (const Case& c : cases)
        {
            std::vector<std::string> arguments = path;
            arguments.insert(arguments.end(), {"-o", c.output, kRussian});
            const ToolResult result = say(arguments);
            // path.size() is 1 for the engine-only path and 0 for the default one, so the failure
            // message names the path.
            EXPECT_EQ(result.status, 1) << path.size() << " " << c.output;
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, c.message);
        }
    // The failed run must not have created the missing directory.
    EXPECT_FALSE(std::filesystem::exists(directory.filePath("missing")));
}

TEST_F(SpeechOutputTest, SpeechAndDumpOptionsThatDoNotMixAreUsageErrors)
{
    struct Case
    {
        std::vector<std::string> arguments;
        const char* reason;
    };
    // Each case is refused before any speech is made: status 2, empty standard output, and the
    // reason followed by the usage text. The rate 0.01 falls below the 0.1 floor.
    const Case cases[] = {
        {{"--dump", "tokens", "-o", "x.wav", "x"}, "veltra-say: -o writes speech and cannot be combined with --dump"},
        {{"--tokens", "-"}, "veltra-say: --tokens needs --dump: speech is made from text"},
        {{"--pipeline", "TextToPhrases", "x"},
         "veltra-say: speech needs the TextToSpeech pipeline; give --dump to see what TextToPhrases makes"},
        {{"-o", "", "x"}, "veltra-say: option -o needs a file name (- for standard output)"},
        {{"--rate", "0.01", "x"}, "veltra-say: option --rate needs a speed factor from 0.1 to 10, not '0.01'"},
    };
    for (const Case& c : cases)
    {
        const ToolResult result = say(c.arguments);
        EXPECT_EQ(result.status, 2) << c.reason;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind(std::string(c.reason) + "\nusage: veltra-say", 0), 0u) << result.err;
    }
}

}
