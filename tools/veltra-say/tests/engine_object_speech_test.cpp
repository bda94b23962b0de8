// Speech through the engine object, the default path of veltra-say: the
// front-end's text preprocessing, 48 kHz output, the voice chosen by token,
// and the options in the host's units.
#include "fixture_say.h"
#include "tool_runner.h"
#include "wav_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using veltra::test::linesOf;
using veltra::test::readWav;
using veltra::test::say;
using veltra::test::ToolResult;
using veltra::test::WavView;

namespace {

using Samples = std::vector<std::int16_t>;

const char* const kRussian = "Мама ушла домой, кот устал.";

// The WAV veltra-say writes to standard output for the arguments.
WavView speech(const std::vector<std::string>& arguments)
{
    const ToolResult result = say(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    // The fixture's small dictionaries may warn; information stays away.
    EXPECT_EQ(result.err.find("[INF]"), std::string::npos) << result.err;
    const WavView wav = readWav(result.out);
    EXPECT_TRUE(wav.isPcm16Mono());
    return wav;
}

Samples samples(const std::vector<std::string>& arguments)
{
    return speech(arguments).samples();
}

TEST(EngineObjectSpeech, BothLanguagesComeAt48kHz)
{
    struct Case
    {
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {{kRussian}},
        {{"--lang", "be", "Мова. Школа ідзе."}},
        {{"--voice", "Veltra Belarussian", "Мова. Школа ідзе."}},
    };
    for (const Case& c : cases)
    {
        const WavView wav = speech(c.arguments);
        EXPECT_EQ(wav.sampleFreq, 48000u) << c.arguments[0];
        EXPECT_GT(wav.samples().size(), 48000u / 2);
        EXPECT_GT(wav.peak(), 1000);
    }
    // The engine alone speaks Belarusian at the voice's own 44100 Hz.
    EXPECT_EQ(speech({"--engine-only", "--lang", "be", "Мова."}).sampleFreq, 44100u);
}

TEST(EngineObjectSpeech, TheVoiceIsChosenByNameOrLanguage)
{
    const Samples byName = samples({"--voice", "Veltra Belarussian", "Мова."});
    EXPECT_EQ(byName, samples({"--lang", "be", "Мова."}));
    EXPECT_NE(byName, samples({"Мова."}));
    EXPECT_EQ(samples({"--voice", "Veltra Russian", "Мова."}), samples({"Мова."}));

    struct Case
    {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--voice", "Veltra English", "x"},
         "veltra-say: unknown voice 'Veltra English' (use 'Veltra Russian' or 'Veltra Belarussian')"},
        {{"--voice", "Veltra Russian", "--lang", "be", "x"}, "veltra-say: --voice and --lang cannot be combined"},
        {{"--volume", "0", "x"}, "veltra-say: option --volume needs an integer from 1 to 100, not '0'"},
        {{"--engine-only", "--volume", "50", "x"},
         "veltra-say: --volume works through the engine object only, not with --engine-only, --morph, --trace or "
         "--dump"},
    };
    for (const Case& c : cases)
    {
        const ToolResult result = say(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        const std::vector<std::string> lines = linesOf(result.err);
        ASSERT_EQ(lines.size(), 2u) << result.err;
        EXPECT_EQ(lines[0], c.message);
        EXPECT_EQ(lines[1].rfind("usage: veltra-say", 0), 0u);
    }
}

// Numbers, abbreviations and marks are read by the front-end as words.
TEST(EngineObjectSpeech, TheFrontEndReadsNumbersAbbreviationsAndMarks)
{
    EXPECT_EQ(samples({"25"}), samples({"двадцать пять"}));
    EXPECT_EQ(samples({"007"}), samples({"ноль ноль семь"}));
    EXPECT_NE(samples({"007"}), samples({"семь"}));
    EXPECT_EQ(samples({"ФСБ"}), samples({"эф эс бэ"}));
    // Spoken punctuation names the comma.
    EXPECT_GT(samples({"--punct", "Кот, кот."}).size(), samples({"Кот, кот."}).size());
}

// The options keep their meaning on the front-end path as far as the
// host's ranges go, and clamp beyond them.
TEST(EngineObjectSpeech, RatePitchAndVolumeInTheHostsUnits)
{
    const Samples normal = samples({kRussian});
    EXPECT_LT(samples({"--rate", "2", kRussian}).size(), normal.size() * 2 / 3);
    EXPECT_GT(samples({"--rate", "0.5", kRussian}).size(), normal.size() * 3 / 2);
    EXPECT_EQ(samples({"--rate", "10", kRussian}), samples({"--rate", "3", kRussian}));
    EXPECT_EQ(samples({"--rate", "0.1", kRussian}), samples({"--rate", "0.5", kRussian}));
    const Samples higher = samples({"--pitch", "4", kRussian});
    EXPECT_NE(higher, normal);
    EXPECT_EQ(samples({"--pitch", "24", kRussian}), samples({"--pitch", "6.67", kRussian}));

    const Samples half = samples({"--volume", "50", kRussian});
    ASSERT_EQ(half.size(), normal.size());
    for (std::size_t i = 0; i < normal.size(); ++i)
        ASSERT_LE(std::abs(2 * half[i] - normal[i]), 2) << i;
    EXPECT_EQ(samples({"--volume", "100", kRussian}), normal);
}

}
