// Speech through the whole engine: the text-to-speech pipeline over the
// fixture resource database, whose voices are the test voices.
#include <aggregator/aggregator.h>
#include <aggregator_test/aggregator_fixture.h>
#include <base_test/failure_text.h>
#include <base_test/temporary_directory.h>
#include <base_test/test_database.h>
#include <core/processor/acoustic/speech_sample_sink.h>
#include <core_test/damaged_voices.h>
#include <core_test/scoped_environment_variable.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tts::engine;
using test::failureText;

namespace {

// Appends each block it is given to one vector, so the samples of several chunks end up back to
// back in the order they were synthesised.
class CollectingSink : public SpeechSampleSink
{
public:
    bool onSpeechSamples(const Samples& block) override
    {
        samples.insert(samples.end(), block.begin(), block.end());
        return true;
    }

    std::vector<std::int16_t> samples;
};

class AggregatorSpeechTest : public ::testing::Test, public test::AggregatorFixture
{
};

// With no LabToSpeech processor in the pipeline, each of the four speech calls fails on the same
// check.
TEST_F(AggregatorSpeechTest, SpeechNeedsALabToSpeechProcessor)
{
    auto aggregator = makeAggregator();
    aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));
    std::vector<std::uint8_t> bytes;
    CollectingSink sink;
    EXPECT_EQ(failureText([&] { aggregator->getSampleFreq(); }), "m_labToSpeechProcessor != NULL");
    EXPECT_EQ(failureText([&] { aggregator->getSpeechChunkCount(); }), "m_labToSpeechProcessor != NULL");
    EXPECT_EQ(failureText([&] { aggregator->synthesiseSpeechChunk(0, bytes); }), "m_labToSpeechProcessor != NULL");
    EXPECT_EQ(failureText([&] { aggregator->synthesiseSpeechChunk(0, sink); }), "m_labToSpeechProcessor != NULL");
}

TEST_F(AggregatorSpeechTest, TextToSpeechSpeaksBothLanguagesAtTheirVoicesFrequencies)
{
    auto aggregator = makeAggregatorOver(VELTRA_FIXTURE_DB);
    const struct
    {
        const char* language;
        unsigned sampleFreq;
    } cases[] = {{"ru", 48000}, {"be", 44100}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        aggregator->config(configuration(c.language, "TextToSpeech"));
        EXPECT_EQ(aggregator->getSampleFreq(), c.sampleFreq);
        // Clearing the log before speaking ensures the chunk message found below comes from this
        // language's run.
        env.listener.messages.clear();
        const std::vector<std::uint8_t> bytes = speechOf(*aggregator, "мама.");
        const std::size_t count = aggregator->getSpeechChunkCount();
        ASSERT_GE(count, 1u);
        EXPECT_FALSE(bytes.empty());
        // The log names the first chunk as 0 out of the chunk count.
        EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "Start to synthesise speech chunk: 0/" + std::to_string(count)));

        // The streaming form gives the same samples.
        CollectingSink sink;
        for (std::size_t i = 0; i < count; ++i)
            aggregator->synthesiseSpeechChunk(i, sink);
        // The byte form has two bytes for every streamed sample.
        ASSERT_EQ(bytes.size(), 2 * sink.samples.size());
        for (std::size_t i = 0; i < sink.samples.size(); ++i)
            ASSERT_EQ(bytes[2 * i] | bytes[2 * i + 1] << 8, static_cast<std::uint16_t>(sink.samples[i])) << i;

        std::vector<std::uint8_t> more;
        // count is one past the last chunk index, so asking for it throws std::out_of_range.
        EXPECT_THROW(aggregator->synthesiseSpeechChunk(count, more), std::out_of_range);
    }
}

TEST_F(AggregatorSpeechTest, RateAndPitchOfTheConfigurationReachTheSynthesiser)
{
    auto aggregator = makeAggregatorOver(VELTRA_FIXTURE_DB);
    const auto speech = [&](const test::Leaves& user) {
        aggregator->config(configuration("ru", "TextToSpeech", user));
        return speechOf(*aggregator, "мама.");
    };
    const std::vector<std::uint8_t> plain = speech({});
    // At rate 2 the speech is less than three quarters of the plain length.
    EXPECT_LT(speech({{"Rate", "2"}}).size(), plain.size() * 3 / 4);
    const std::vector<std::uint8_t> higher = speech({{"Pitch", "4"}});
    // A higher pitch changes the samples but not their number.
    EXPECT_EQ(higher.size(), plain.size());
    EXPECT_NE(higher, plain);
}

TEST_F(AggregatorSpeechTest, APipelineWithoutSpeechDropsTheSpeechOfTheConfigurationBefore)
{
    auto aggregator = makeAggregatorOver(VELTRA_FIXTURE_DB);
    aggregator->config(configuration("ru", "TextToSpeech"));
    aggregator->run("мама.");
    // Switching to a pipeline that stops at labs removes the speech processor set up by the
    // configuration before. Running text then fails as well.
    aggregator->config(configuration("ru", "TextToLabs"));
    EXPECT_EQ(failureText([&] { aggregator->getSpeechChunkCount(); }), "m_labToSpeechProcessor != NULL");
    EXPECT_EQ(failureText([&] { aggregator->run("мама."); }), "m_labToSpeechProcessor");
}

// The synthesiser would end the process on a voice with a pdf count of zero.
TEST_F(AggregatorSpeechTest, ADamagedVoiceFailsTheConfigurationAndLeavesTheEngineUsable)
{
    std::ifstream file(VELTRA_TEST_VOICE_RU, std::ios::binary);
    const std::string voice{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    test::TestDatabase damaged;
    damaged.copyFrom(VELTRA_FIXTURE_DB);
    // In the copied database, the Russian voice blob is replaced with an edited copy of the test
    // voice read above.
    damaged.replaceBlob("voices\\st_ru_kalvent.htsvoice", test::VoiceEditor(voice).word("DURATION_PDF:", 0, 0).bytes());
    const test::TemporaryDirectory temporary;
    // Temporary files are pointed at a directory that starts empty, so the checks below can show
    // that nothing was left behind there.
    const test::ScopedTemporaryFolder temporaryFolder(temporary.path());
    {
        // The inner scope destroys this aggregator before the one over the undamaged database is
        // made.
        auto aggregator = makeAggregatorOver(damaged.path());
        EXPECT_EQ(failureText([&] { aggregator->config(configuration("ru", "TextToSpeech")); }),
                  "Error: HTS voices cannot be loaded.");
        EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "The voice is damaged: a pdf count is zero."));
        // The failed load left no file in the temporary directory.
        EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
        // The Belarusian voice of the same database is sound.
        aggregator->config(configuration("be", "TextToSpeech"));
        EXPECT_FALSE(speechOf(*aggregator, "мама.").empty());
    }
    auto aggregator = makeAggregatorOver(VELTRA_FIXTURE_DB);
    aggregator->config(configuration("ru", "TextToSpeech"));
    EXPECT_FALSE(speechOf(*aggregator, "мама.").empty());
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

}

// The test voices give every sound a fixed length (tools/voice/make_test_voice.py):
// 5 states of 6 frames for a pause, of 2 for a consonant, 3-4-4-4-3 for a
// vowel and 4-5-6-5-4 for a stressed one, at 240 samples a frame (48000 Hz)
// or 220 (44100 Hz). So where each word begins follows from its phonemes.
TEST_F(AggregatorSpeechTest, WordStartsAreTheSumsOfTheLabelDurationsBeforeThem)
{
    auto aggregator = makeAggregatorOver(VELTRA_FIXTURE_DB);
    const struct
    {
        const char* language;
        std::size_t frame;
    } cases[] = {{"ru", 240}, {"be", 220}};
    // These are frame counts summed over the five states: pause 5×6 = 30, consonant 5×2 = 10,
    // vowel 3+4+4+4+3 = 18, stressed vowel 4+5+6+5+4 = 24.
    constexpr std::size_t pause = 30, consonant = 10, stressed = 24, vowel = 18;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        aggregator->config(configuration(c.language, "TextToSpeech"));
        // m aa m ay | m y l ay: the words begin at text offsets 0 and 5.
        aggregator->run("мама мыла");
        ASSERT_EQ(aggregator->getSpeechChunkCount(), 1u);
        std::vector<std::uint8_t> bytes;
        WordStarts words;
        aggregator->synthesiseSpeechChunk(0, bytes, words);
        // The first word is consonant, stressed vowel, consonant, vowel: 10+24+10+18 = 62 frames.
        const std::size_t mama = consonant + stressed + consonant + vowel;
        ASSERT_EQ(words.size(), 2u);
        EXPECT_EQ(words[0].textPosition, 0);
        // The first word begins after the leading pause: 30×240 = 7200 samples for Russian, 30×220
        // = 6600 for Belarusian.
        EXPECT_EQ(words[0].sample, pause * c.frame);
        EXPECT_EQ(words[1].textPosition, 5);
        // The second word begins at (30+62)×240 = 22080 samples for Russian, or (30+62)×220 =
        // 20240 for Belarusian.
        EXPECT_EQ(words[1].sample, (pause + mama) * c.frame);
        // bytes.size() / 2 is the number of 16-bit samples, so the second word starts inside the
        // speech.
        EXPECT_LT(words[1].sample, bytes.size() / 2);
    }

    // A number becomes several words at the number's place: they begin once.
    aggregator->config(configuration("ru", "TextToSpeech"));
    aggregator->run("мама 21");
    std::vector<std::uint8_t> bytes;
    WordStarts words;
    for (std::size_t i = 0; i < aggregator->getSpeechChunkCount(); ++i)
        aggregator->synthesiseSpeechChunk(i, bytes, words);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1].textPosition, 5);
}
