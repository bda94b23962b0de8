#include <core/processor/acoustic/tools/hts_voice_check.h>

#include <base_test/engine_environment.h>
#include <core_test/damaged_voices.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

using namespace tts::engine;

namespace {

std::string fileContent(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class HtsVoiceCheckTest : public ::testing::Test
{
protected:
    // The problem the check finds, or "" for a sound voice.
    std::string problemOf(const std::string& voice)
    {
        const labToSpeech::HtsVoiceCheck check(env.allocator, reinterpret_cast<const std::uint8_t*>(voice.data()),
                                               voice.size());
        return check.problem() ? check.problem() : "";
    }

    test::EngineEnvironment env;
    const std::string voice = fileContent(VELTRA_TEST_VOICE_RU);
};

TEST_F(HtsVoiceCheckTest, TheTestVoicesAreSound)
{
    EXPECT_EQ(problemOf(voice), "");
    EXPECT_EQ(problemOf(fileContent(VELTRA_TEST_VOICE_BE)), "");
}

TEST_F(HtsVoiceCheckTest, NamesWhatWouldHarmTheSynthesiser)
{
    for (const test::DamagedVoice& damaged : test::damagedVoices(voice))
        EXPECT_EQ(problemOf(damaged.bytes), damaged.problem) << damaged.name;
}

// What the synthesiser reads as it does, not as a stricter reader would.
TEST_F(HtsVoiceCheckTest, ReadsTheVoiceAsTheSynthesiserDoes)
{
    const auto edit = [this] { return test::VoiceEditor(voice); };
    const struct
    {
        const char* name;
        std::string bytes;
        std::string problem;
    } cases[] = {
        // Keys count in their own section only: a second frame period among
        // the positions does not replace the first.
        {"a key in another section", edit().value("FRAME_PERIOD:", "-240").replace("[DATA]", "FRAME_PERIOD:240\n[DATA]").bytes(),
         "FRAME_PERIOD is not between one sample and one second"},
        {"a key given twice keeps the last value", edit().replace("FRAME_PERIOD:240", "FRAME_PERIOD:240\nFRAME_PERIOD:0").bytes(),
         "FRAME_PERIOD is not between one sample and one second"},
        // Blank lines are skipped, unknown keys ignored, numbers read as atoi reads them.
        {"blank lines and unknown keys", edit().replace("[STREAM]\n", "\n\nVOICE_COLOUR:blue\n[STREAM]\n").bytes(), ""},
        {"a number with a tail", edit().value("NUM_STATES:", "5 states").bytes(), ""},
        {"an option without GAMMA", edit().value("OPTION[MCP]:", "").bytes(), ""},
        {"a small GAMMA", edit().value("OPTION[MCP]:", "GAMMA=3,ALPHA=0.55").bytes(), ""},
        {"a readable GV_OFF_CONTEXT", edit().replace("\nCOMMENT:", "\nGV_OFF_CONTEXT:\"*-pau+*\",\"*-sil+*\"\nCOMMENT:").bytes(), ""},
        {"a number that no int holds", edit().value("NUM_STATES:", "99999999999").bytes(), "NUM_STATES is not positive"},
        // Global variance files are opened even when no stream uses them.
        {"an unused global variance range beyond the end", edit().replace("[DATA]", "GV_PDF[MCP]:0-999999\n[DATA]").bytes(),
         "a position is not a range inside the data"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(problemOf(c.bytes), c.problem) << c.name;
}

TEST_F(HtsVoiceCheckTest, EveryTruncatedVoiceIsDamaged)
{
    for (std::size_t size = 0; size < voice.size(); ++size)
        EXPECT_NE(problemOf(voice.substr(0, size)), "") << size;
}

}
