/*
 * Compares the samples ChunkFrames makes frame by frame with those hts_engine synthesises in one
 * call, for each voice, synthesis condition and supported instruction set. A voice is loaded
 * through LoadedVoice. engineSamples then lets the engine do the whole synthesis. chunkFrames has
 * the engine generate only the state and parameter sequences and vocodes them through ChunkFrames.
 * Both paths convert with toSpeechSample, so they are compared on the same 16-bit scale. A voice
 * whose cepstra the vocoder does not cover must come back not vocoded and still match the engine
 * sample for sample.
 */
#include <core/processor/acoustic/tools/chunk_frames.h>

#include <core/processor/acoustic/tools/loaded_voice.h>
#include <core/processor/acoustic/tools/speech_sample.h>
#include <base_test/engine_environment.h>
#include <core_test/damaged_voices.h>
#include <core_test/synthesis_condition.h>
#include <core_test/voice_data.h>

#include <HTS_engine.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using namespace tts::engine;
using test::databaseBlob;
using test::fileContent;
using test::Labels;
using test::labelsOf;
using vocoder::InstructionSet;

namespace {

// Each condition is applied to the synthesiser before both syntheses, so the engine's samples and
// ours are made with the same settings.
const test::SynthesisCondition kConditions[] = {
    {"as loaded", 0.0, 0.0, 0.0, 1.0},
    {"postfilter", 0.4, 0.0, 0.0, 1.0},
    {"louder, higher, faster", 0.0, 6.0, 3.0, 1.3},
};

using Samples = std::vector<std::int16_t>;

// The samples as hts_engine makes them all by itself.
Samples engineSamples(HTS_Engine& synthesiser, Labels& labels)
{
    Samples samples;
    // On a failed synthesis the result is empty, and the caller's ASSERT_FALSE stops the test
    // there instead of comparing two empty lists.
    if (HTS_Engine_synthesize_from_strings(&synthesiser, labels.data(), labels.size()) != TRUE)
        return samples;
    for (std::size_t i = 0; i < HTS_Engine_get_nsamples(&synthesiser); ++i)
        samples.push_back(labToSpeech::toSpeechSample(HTS_Engine_get_generated_speech(&synthesiser, i)));
    return samples;
}

// Left with no samples and not vocoded when the engine cannot generate the parameters.
struct Frames
{
    Samples samples;
    bool vocoded = false;
};

// The samples frame by frame from the parameters hts_engine generated.
Frames chunkFrames(AllocatorBase& allocator, HTS_Engine& synthesiser, Labels& labels, InstructionSet set)
{
    Frames frames;
    // ChunkFrames is built only after both sequences exist, since it works from the parameters
    // these calls generate.
    if (HTS_Engine_generate_state_sequence_from_strings(&synthesiser, labels.data(), labels.size()) != TRUE ||
        HTS_Engine_generate_parameter_sequence(&synthesiser) != TRUE)
        return frames;
    labToSpeech::ChunkFrames chunk(allocator, synthesiser, set);
    EXPECT_TRUE(chunk.isReady());
    frames.vocoded = chunk.isVocoded();
    // One frame's buffer, refilled by each synthesiseFrame call, so the result holds frameCount
    // times framePeriod samples.
    std::vector<double> frame(chunk.framePeriod());
    for (std::size_t i = 0; i < chunk.frameCount(); ++i)
    {
        chunk.synthesiseFrame(frame.data());
        for (const double value : frame)
            frames.samples.push_back(labToSpeech::toSpeechSample(value));
    }
    return frames;
}

class ChunkFramesTest : public ::testing::Test
{
protected:
    // Our samples of `labels` against hts_engine's, for every condition and
    // every instruction set the processor has: the portable vocoder gives
    // the same samples, the others no sample more than one step away. The
    // counts of samples one step away are printed.
    void expectTheEnginesSamples(const std::string& voiceName, const std::string& voice,
                                 const std::vector<std::string>& lines)
    {
        labToSpeech::LoadedVoice loaded(env.allocator, reinterpret_cast<const std::uint8_t*>(voice.data()),
                                        voice.size());
        ASSERT_NE(loaded.synthesiser(), nullptr) << voiceName;
        HTS_Engine& synthesiser = *loaded.synthesiser();
        Labels labels(lines);
        for (const test::SynthesisCondition& condition : kConditions)
        {
            apply(synthesiser, condition);
            const Samples expected = engineSamples(synthesiser, labels);
            ASSERT_FALSE(expected.empty());
            // Sets the processor cannot run are skipped, so Portable may be the only one tested.
            for (InstructionSet set : {InstructionSet::Portable, InstructionSet::Avx2Fma, InstructionSet::Avx512})
            {
                if (!vocoder::isSupported(set))
                    continue;
                const std::string what = voiceName + ", " + condition.name + ", " + vocoder::nameOf(set);
                SCOPED_TRACE(what);
                const Frames frames = chunkFrames(env.allocator, synthesiser, labels, set);
                EXPECT_TRUE(frames.vocoded);
                ASSERT_EQ(frames.samples.size(), expected.size());
                std::size_t differing = 0;
                for (std::size_t i = 0; i < expected.size(); ++i)
                {
                    // The int16 operands are promoted to int before subtracting, so a difference
                    // near the full sample range cannot overflow.
                    const int difference = std::abs(frames.samples[i] - expected[i]);
                    ASSERT_LE(difference, 1) << "sample " << i;
                    // Every difference is 0 or 1 after the assert above, so this sum counts the
                    // samples one step away.
                    differing += difference;
                }
                // The portable vocoder must reproduce the engine exactly; the vector sets may only
                // differ by rounding.
                if (set == InstructionSet::Portable)
                {
                    EXPECT_EQ(differing, 0u);
                }
                std::cout << "[ vocoder  ] " << what << ": " << differing << " of " << expected.size()
                          << " samples one step away\n";
            }
        }
    }

    test::EngineEnvironment env;
};

TEST_F(ChunkFramesTest, TheTestVoiceSoundsAsTheEngineMakesIt)
{
    expectTheEnginesSamples("test voice", fileContent(VELTRA_TEST_VOICE_RU), labelsOf("ru_sentence.lab"));
}

TEST_F(ChunkFramesTest, TheTrainedVoicesSoundAsTheEngineMakesThem)
{
    const std::string russian = databaseBlob("voices\\st_ru_kalvent.htsvoice");
    const std::string belarusian = databaseBlob("voices\\st_be_kalvent.htsvoice");
    // The trained voices are optional blobs of the resource database, so the test is skipped
    // rather than failed without them.
    if (russian.empty() || belarusian.empty())
        GTEST_SKIP() << "no trained voices in " << VELTRA_RESOURCES_DB;
    expectTheEnginesSamples("Russian", russian, labelsOf("ru_sentence.lab"));
    expectTheEnginesSamples("Belarusian", belarusian, labelsOf("be_sentence.lab"));
}

// Mel-generalised cepstra (gamma -1/stage) are the engine's to vocode.
TEST_F(ChunkFramesTest, AVoiceOurVocoderDoesNotCoverIsLeftToTheEngine)
{
    const std::string voice =
        test::VoiceEditor(fileContent(VELTRA_TEST_VOICE_RU)).replace("ALPHA=0.55", "ALPHA=0.55,GAMMA=1").bytes();
    labToSpeech::LoadedVoice loaded(env.allocator, reinterpret_cast<const std::uint8_t*>(voice.data()), voice.size());
    ASSERT_NE(loaded.synthesiser(), nullptr);
    Labels labels(labelsOf("ru_sentence.lab"));
    const Samples expected = engineSamples(*loaded.synthesiser(), labels);
    const Frames frames = chunkFrames(env.allocator, *loaded.synthesiser(), labels, vocoder::bestInstructionSet());
    EXPECT_FALSE(frames.vocoded);
    EXPECT_FALSE(expected.empty());
    // Left to the engine, the frames must equal the engine's own samples, with no rounding step
    // allowed.
    EXPECT_EQ(frames.samples, expected);
}

}
