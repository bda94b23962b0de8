#include <core/processor/acoustic/lab_to_speech_processor.h>

#include <base_test/temporary_directory.h>
#include <core/data/token/lab_token.h>
#include <core/processor/phonetic/lab_generation_processor.h>
#include <core/resource/resource/voice_resource.h>
#include <core_test/damaged_voices.h>
#include <core_test/failure.h>
#include <core_test/logged_texts.h>
#include <core_test/processor_fixture.h>
#include <core_test/scoped_environment_variable.h>
#include <core_test/syllabified_list_builder.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// Two phrases, so two pauses between them: two chunks.
const char* const kTwoPhrases = "m aa - m ay || d oo m";

std::string fileContent(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Keeps every block it receives. It answers false, which must not stop the
// synthesis.
class CollectingSink : public SpeechSampleSink
{
public:
    bool onSpeechSamples(const Samples& block) override
    {
        blockSizes.push_back(block.size());
        samples.insert(samples.end(), block.begin(), block.end());
        return false;
    }

    std::vector<std::size_t> blockSizes;
    std::vector<std::int16_t> samples;
};

class LabToSpeechProcessorTest : public test::ProcessorFixture
{
protected:
    LabToSpeechProcessorTest() { addVoice("Russian", fileContent(VELTRA_TEST_VOICE_RU)); }

    // Stores `bytes` as a voice blob and registers a voice resource named
    // `name` over it.
    void addVoice(const std::string& name, const std::string& bytes)
    {
        const std::string path = "voices\\" + name + ".htsvoice";
        db.blob(path, bytes);
        addResource<VoiceResource>(name.c_str(), {{"path", path}});
    }

    std::unique_ptr<LabToSpeechProcessor> makeSpeech(test::ResourceLeaves leaves)
    {
        return makeProcessor<LabToSpeechProcessor>(leaves, "LabToSpeech");
    }

    // A processor with the Russian test voice and the parameters given.
    std::unique_ptr<LabToSpeechProcessor> russianSpeech(test::ResourceLeaves leaves = {})
    {
        DataBranch parameters = parametersOf(leaves);
        parameters.appendLeaf("VoiceName").value = "Russian";
        return std::make_unique<LabToSpeechProcessor>(env.allocator, resources, parameters, "LabToSpeech");
    }

    // Runs the processor over the labels of the phrases that `text` writes
    // (see SyllabifiedListBuilder).
    void speak(LabToSpeechProcessor& speech, const std::string& text)
    {
        test::SyllabifiedListBuilder(list).phrases(text);
        m_labGeneration->run(list);
        speech.run(list);
    }

    std::vector<std::uint8_t> bytesOf(LabToSpeechProcessor& speech, std::size_t index)
    {
        std::vector<std::uint8_t> bytes;
        speech.synthesiseSpeechChunk(index, bytes);
        return bytes;
    }

    std::vector<std::int16_t> samplesOf(LabToSpeechProcessor& speech, std::size_t index)
    {
        CollectingSink sink;
        speech.synthesiseSpeechChunk(index, sink);
        return sink.samples;
    }

    // The failure of a processor made with `bytes` as its voice, or "" when
    // the voice loads (into `speech`).
    std::string loadFailure(const std::string& bytes, std::unique_ptr<LabToSpeechProcessor>& speech)
    {
        const std::string path = "voices\\Damaged.htsvoice";
        db.execute("INSERT OR REPLACE INTO BlobResource (Name, Data) VALUES (?, CAST(? AS BLOB));", {path, bytes});
        ResourceManager voices(env.allocator);
        voices.add(boost::shared_ptr<ResourceBase>(make<VoiceResource>("Damaged", {{"path", path}}).release()));
        const DataBranch parameters = parametersOf({{"VoiceName", "Damaged"}});
        return test::failureOf(
            [&] { speech = std::make_unique<LabToSpeechProcessor>(env.allocator, voices, parameters, "LabToSpeech"); });
    }

    // The samples of one word of two syllables spoken with the parameters given.
    std::vector<std::int16_t> wordSamples(test::ResourceLeaves leaves)
    {
        const auto speech = russianSpeech(leaves);
        speak(*speech, "m aa - m ay");
        return samplesOf(*speech, 0);
    }

    // Voices are copied into files here while they load.
    test::TemporaryDirectory temporary;
    test::ScopedTemporaryFolder temporaryFolder{temporary.path()};

private:
    std::unique_ptr<LabGenerationProcessor> m_labGeneration = makeProcessor<LabGenerationProcessor>();
};

TEST_F(LabToSpeechProcessorTest, NeedsAVoiceResource)
{
    EXPECT_EQ(test::failureOf([&] { makeSpeech({{"VoiceName", "Voice"}}); }), "ret && \"Can't find resource.\"");
    EXPECT_EQ(test::failureOf([&] { makeSpeech({}); }), "false");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "There is no 'VoiceName' list in databranch."));
}

// The synthesiser would end the process, overflow a buffer or allocate
// without bound on these voices; they reach it only through the check.
TEST_F(LabToSpeechProcessorTest, ADamagedVoiceStopsTheConfigurationAndLeavesNoFile)
{
    const std::string voice = fileContent(VELTRA_TEST_VOICE_RU);
    std::vector<test::DamagedVoice> voices = test::damagedVoices(voice);
    std::minstd_rand random(1);
    std::string garbage(4096, '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(random());
    voices.push_back({"garbage", garbage, ""});
    voices.push_back({"garbage after [GLOBAL]", "[GLOBAL]\n" + garbage, ""});
    voices.push_back({"a header with garbage data", voice.substr(0, voice.find("[DATA]\n") + 7) + garbage, ""});
    for (const test::DamagedVoice& damaged : voices)
    {
        SCOPED_TRACE(damaged.name);
        env.listener.messages.clear();
        std::unique_ptr<LabToSpeechProcessor> speech;
        EXPECT_EQ(loadFailure(damaged.bytes, speech), "Error: HTS voices cannot be loaded.");
        EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "msg:  Error: HTS voices cannot be loaded."));
        const std::vector<std::string> errors = test::loggedTexts(env.listener, SEVERITY_ERROR, "LabToSpeech");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors.front().rfind("The voice is damaged: " + damaged.problem, 0), 0u) << errors.front();
        EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
    }
}

// A voice the check passes may still be one the synthesiser refuses; that
// fails the same way.
TEST_F(LabToSpeechProcessorTest, AVoiceTheSynthesiserRefusesCannotBeLoaded)
{
    const std::string voice =
        test::VoiceEditor(fileContent(VELTRA_TEST_VOICE_RU)).replace("-2 \"B-Stressed\"", "-2 \"B-Stressex\"").bytes();
    std::unique_ptr<LabToSpeechProcessor> speech;
    EXPECT_EQ(loadFailure(voice, speech), "Error: HTS voices cannot be loaded.");
    EXPECT_TRUE(test::loggedTexts(env.listener, SEVERITY_ERROR, "LabToSpeech").empty());
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

// Cuts and changed bytes all over the test voice (the check alone sees every
// cut): the voice is refused, or it loads and speaks (damage of the data
// may change only the sound), and the process goes on either way.
TEST_F(LabToSpeechProcessorTest, NoDamageOfAVoiceEndsTheProcess)
{
    const std::string voice = fileContent(VELTRA_TEST_VOICE_RU);
    std::size_t spoken = 0;
    for (std::size_t at = 0; at < voice.size(); at += 7)
    {
        std::unique_ptr<LabToSpeechProcessor> speech;
        if (at % 10 == 0)
        {
            ASSERT_EQ(loadFailure(voice.substr(0, at), speech), "Error: HTS voices cannot be loaded.") << at;
        }
        // Low bits change digits and letters; high ones signs and exponents of floats.
        std::string damaged = voice;
        damaged[at] = static_cast<char>(damaged[at] ^ (at % 2 == 0 ? 0x01 : 0x40));
        const std::string failure = loadFailure(damaged, speech);
        if (!failure.empty())
        {
            ASSERT_EQ(failure, "Error: HTS voices cannot be loaded.") << at;
            continue;
        }
        speak(*speech, "m aa - m ay");
        std::vector<std::uint8_t> bytes;
        const std::string synthesis = test::failureOf([&] { speech->synthesiseSpeechChunk(0, bytes); });
        EXPECT_TRUE(synthesis.empty() || synthesis == "Error: waveform cannot be synthesized.") << at;
        ++spoken;
    }
    EXPECT_GT(spoken, voice.size() / 28);
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

TEST_F(LabToSpeechProcessorTest, AVoiceThatCannotBeCopiedToAFileCannotBeLoaded)
{
    addVoice("Voice", fileContent(VELTRA_TEST_VOICE_RU));
    const test::ScopedTemporaryFolder missing(temporary.filePath("missing"));
    EXPECT_EQ(test::failureOf([&] { makeSpeech({{"VoiceName", "Voice"}}); }), "Error: HTS voices cannot be loaded.");
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_ERROR, "LabToSpeech"),
              std::vector<std::string>{"Can't write the voice to a temporary file: No such file or directory"});
}

TEST_F(LabToSpeechProcessorTest, TheSamplingFrequencyIsTheVoicesAndItsCopyIsGoneOnceLoaded)
{
    addVoice("Belarusian", fileContent(VELTRA_TEST_VOICE_BE));
    EXPECT_EQ(russianSpeech()->getSampleFreq(), 48000u);
    EXPECT_EQ(makeSpeech({{"VoiceName", "Belarusian"}})->getSampleFreq(), 44100u);
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

// The synthesiser opens the copy by its UTF-8 name: a temporary folder
// named in Cyrillic letters (a Windows account's, under the user's name)
// loads the voice, and is left empty.
TEST_F(LabToSpeechProcessorTest, AVoiceLoadsThroughATemporaryFolderNamedInAnyLetters)
{
    const std::string folder = temporary.makeDirectory("Тэмп ў");
    const test::ScopedTemporaryFolder cyrillic(folder);
    const auto speech = russianSpeech();
    speak(*speech, "m aa - m ay");
    EXPECT_FALSE(samplesOf(*speech, 0).empty());
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::u8path(folder)));
}

// The voice is checked, copied and loaded once per resource: a processor
// made later with the same resource loads nothing (no copy could be written
// now), and each applies its own settings to the shared synthesiser, so it
// sounds as with a voice of its own, whatever the other spoke before.
TEST_F(LabToSpeechProcessorTest, ProcessorsOfOneVoiceShareItsLoadAndKeepTheirOwnSettings)
{
    addVoice("Own", fileContent(VELTRA_TEST_VOICE_RU));
    const auto own = makeSpeech({{"Rate", "1.5"}, {"Pitch", "-3"}, {"VoiceName", "Own"}});
    speak(*own, "m aa - m ay");
    const std::vector<std::int16_t> tunedAlone = samplesOf(*own, 0);

    const auto plain = russianSpeech();
    speak(*plain, "m aa - m ay");
    const std::vector<std::int16_t> plainFirst = samplesOf(*plain, 0);
    ASSERT_NE(plainFirst, tunedAlone);

    const test::ScopedTemporaryFolder missing(temporary.filePath("missing"));
    const auto tuned = russianSpeech({{"Rate", "1.5"}, {"Pitch", "-3"}});
    speak(*tuned, "m aa - m ay");
    EXPECT_EQ(samplesOf(*tuned, 0), tunedAlone);
    EXPECT_EQ(samplesOf(*plain, 0), plainFirst);
}

// A voice that cannot be loaded fails every processor made with its
// resource, each with the log of the first; a copy that could not be
// written is tried again by the next processor.
TEST_F(LabToSpeechProcessorTest, AVoicesFailureIsKeptUnlessItWasTheTemporaryFolders)
{
    const std::string damaged = test::VoiceEditor(fileContent(VELTRA_TEST_VOICE_RU)).value("SAMPLING_FREQUENCY:", "0").bytes();
    addVoice("Damaged", damaged);
    addVoice("Voice", fileContent(VELTRA_TEST_VOICE_RU));
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        env.listener.messages.clear();
        EXPECT_EQ(test::failureOf([&] { makeSpeech({{"VoiceName", "Damaged"}}); }),
                  "Error: HTS voices cannot be loaded.");
        const std::vector<std::string> errors = test::loggedTexts(env.listener, SEVERITY_ERROR, "LabToSpeech");
        ASSERT_EQ(errors.size(), 1u) << attempt;
        EXPECT_EQ(errors.front().rfind("The voice is damaged: ", 0), 0u) << errors.front();
    }
    {
        const test::ScopedTemporaryFolder missing(temporary.filePath("missing"));
        EXPECT_EQ(test::failureOf([&] { makeSpeech({{"VoiceName", "Voice"}}); }), "Error: HTS voices cannot be loaded.");
    }
    const auto speech = makeSpeech({{"VoiceName", "Voice"}});
    speak(*speech, "m aa - m ay");
    EXPECT_FALSE(samplesOf(*speech, 0).empty());
}

// The Belarusian voice has frames of 220 samples: blocks are still full
// but for the last, and hold every sample of the byte form.
TEST_F(LabToSpeechProcessorTest, BlocksAreFullWhateverTheFramePeriod)
{
    addVoice("Belarusian", fileContent(VELTRA_TEST_VOICE_BE));
    const auto speech = makeSpeech({{"VoiceName", "Belarusian"}});
    speak(*speech, "m aa - m ay");
    CollectingSink sink;
    speech->synthesiseSpeechChunk(0, sink);
    ASSERT_GT(sink.blockSizes.size(), 2u);
    EXPECT_EQ(sink.samples.size() % 220, 0u);
    EXPECT_NE(sink.samples.size() % LabToSpeechProcessor::kSampleBlockSize, 0u);
    for (std::size_t b = 0; b + 1 < sink.blockSizes.size(); ++b)
        EXPECT_EQ(sink.blockSizes[b], LabToSpeechProcessor::kSampleBlockSize);
    EXPECT_EQ(bytesOf(*speech, 0).size(), 2 * sink.samples.size());
}

TEST_F(LabToSpeechProcessorTest, RunCutsTheLabelsIntoChunksAndEmptiesTheList)
{
    const auto speech = russianSpeech();
    EXPECT_EQ(speech->getSpeechChunkCount(), 0u);
    env.listener.messages.clear();
    speak(*speech, kTwoPhrases);
    EXPECT_EQ(speech->getSpeechChunkCount(), 2u);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_INFO, "LabToSpeech"),
              (std::vector<std::string>{"LabToSpeechProcessor begin", "LabToSpeechProcessor end"}));
    // The chunks of a run replace those of the one before.
    speak(*speech, "m aa");
    EXPECT_EQ(speech->getSpeechChunkCount(), 1u);
}

TEST_F(LabToSpeechProcessorTest, BothFormsGiveTheSameSamplesTheStreamInBlocks)
{
    const auto speech = russianSpeech();
    speak(*speech, kTwoPhrases);
    for (std::size_t index = 0; index < speech->getSpeechChunkCount(); ++index)
    {
        SCOPED_TRACE(index);
        std::vector<std::uint8_t> bytes = {0xAB};
        speech->synthesiseSpeechChunk(index, bytes);
        CollectingSink sink;
        speech->synthesiseSpeechChunk(index, sink);

        ASSERT_GT(sink.samples.size(), LabToSpeechProcessor::kSampleBlockSize);
        ASSERT_EQ(bytes.size(), 1 + 2 * sink.samples.size());
        EXPECT_EQ(bytes.front(), 0xAB);
        for (std::size_t i = 0; i < sink.samples.size(); ++i)
        {
            const auto sample = static_cast<std::uint16_t>(sink.samples[i]);
            ASSERT_EQ(bytes[1 + 2 * i], sample & 0xFF) << i;
            ASSERT_EQ(bytes[2 + 2 * i], sample >> 8) << i;
        }
        // Full blocks, the rest in the last one.
        for (std::size_t b = 0; b + 1 < sink.blockSizes.size(); ++b)
            EXPECT_EQ(sink.blockSizes[b], LabToSpeechProcessor::kSampleBlockSize);
        EXPECT_GT(sink.blockSizes.back(), 0u);
        EXPECT_LE(sink.blockSizes.back(), LabToSpeechProcessor::kSampleBlockSize);
        // Not all silence.
        EXPECT_NE(std::count(sink.samples.begin(), sink.samples.end(), 0), static_cast<long>(sink.samples.size()));
    }
    // Each synthesis starts afresh.
    EXPECT_EQ(samplesOf(*speech, 1), samplesOf(*speech, 1));
    EXPECT_NE(samplesOf(*speech, 0), samplesOf(*speech, 1));
}

// Tells the word starts it gets before any block, and asks to stop once it
// holds `stopAfter` blocks.
class StoppingSink : public CollectingSink
{
public:
    explicit StoppingSink(std::size_t stopAfter) : m_stopAfter(stopAfter) {}

    void onWordStarts(const WordStarts& words) override
    {
        wordCalls.push_back(blockSizes.size());
        starts = words;
    }
    bool stopRequested() const override { return blockSizes.size() >= m_stopAfter; }

    std::vector<std::size_t> wordCalls;  // blocks received at each call
    WordStarts starts;

private:
    std::size_t m_stopAfter;
};

TEST_F(LabToSpeechProcessorTest, TheStreamTellsWordStartsFirstAndStopsWhenAsked)
{
    const auto speech = russianSpeech();
    speak(*speech, kTwoPhrases);
    std::vector<std::uint8_t> bytes;
    WordStarts expected;
    speech->synthesiseSpeechChunk(0, bytes, expected);

    StoppingSink whole(std::numeric_limits<std::size_t>::max());
    speech->synthesiseSpeechChunk(0, whole);
    EXPECT_EQ(whole.wordCalls, std::vector<std::size_t>{0});
    ASSERT_EQ(whole.starts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(whole.starts[i].textPosition, expected[i].textPosition);
        EXPECT_EQ(whole.starts[i].sample, expected[i].sample);
    }
    ASSERT_GT(whole.blockSizes.size(), 3u);

    StoppingSink stopping(2);
    speech->synthesiseSpeechChunk(0, stopping);
    EXPECT_EQ(stopping.blockSizes.size(), 2u);
    EXPECT_TRUE(std::equal(stopping.samples.begin(), stopping.samples.end(), whole.samples.begin()));
    // The next chunk starts afresh.
    EXPECT_EQ(samplesOf(*speech, 1), samplesOf(*speech, 1));
}

TEST_F(LabToSpeechProcessorTest, AChunkIndexNotBelowTheCountThrowsOutOfRange)
{
    const auto speech = russianSpeech();
    std::vector<std::uint8_t> bytes;
    CollectingSink sink;
    EXPECT_THROW(speech->synthesiseSpeechChunk(0, bytes), std::out_of_range);
    speak(*speech, kTwoPhrases);
    EXPECT_THROW(speech->synthesiseSpeechChunk(2, bytes), std::out_of_range);
    EXPECT_THROW(speech->synthesiseSpeechChunk(2, sink), std::out_of_range);
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(sink.blockSizes.empty());
}

// A list without labels still has its one chunk: with no labels it is no
// sound, not a failure of the synthesiser.
TEST_F(LabToSpeechProcessorTest, AnEmptyChunkIsSilence)
{
    const auto speech = russianSpeech();
    speak(*speech, kTwoPhrases);
    ASSERT_FALSE(bytesOf(*speech, 0).empty());

    env.listener.messages.clear();
    speech->run(list);
    ASSERT_EQ(speech->getSpeechChunkCount(), 1u);
    std::vector<std::uint8_t> bytes;
    CollectingSink sink;
    EXPECT_EQ(test::failureOf([&] {
                  speech->synthesiseSpeechChunk(0, bytes);
                  speech->synthesiseSpeechChunk(0, sink);
              }),
              "");
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(sink.blockSizes.empty());
    EXPECT_TRUE(test::loggedTexts(env.listener, SEVERITY_ERROR, "Base").empty());
}

TEST_F(LabToSpeechProcessorTest, RateChangesTheLengthAndPitchTheSound)
{
    const std::vector<std::int16_t> plain = wordSamples({});
    EXPECT_EQ(wordSamples({{"Rate", "1"}, {"Pitch", "0"}}), plain);
    EXPECT_LT(wordSamples({{"Rate", "2"}}).size(), plain.size() * 3 / 4);
    EXPECT_GT(wordSamples({{"Rate", "0.5"}}).size(), plain.size() * 3 / 2);
    for (const char* pitch : {"4", "-4"})
    {
        const std::vector<std::int16_t> shifted = wordSamples({{"Pitch", pitch}});
        EXPECT_EQ(shifted.size(), plain.size()) << pitch;
        EXPECT_NE(shifted, plain) << pitch;
    }
}

TEST_F(LabToSpeechProcessorTest, ARateNotAboveZeroIsOneWithAWarning)
{
    const std::vector<std::int16_t> plain = wordSamples({});
    const struct
    {
        const char* rate;
        const char* warning;
    } cases[] = {
        {"0", "Bad speech rate: 0. Default value has been setted (1.0f)."},
        {"-1.5", "Bad speech rate: -1.5. Default value has been setted (1.0f)."},
        {"fast", "Bad speech rate: 0. Default value has been setted (1.0f)."},
    };
    for (const auto& c : cases)
    {
        env.listener.messages.clear();
        EXPECT_EQ(wordSamples({{"Rate", c.rate}}), plain) << c.rate;
        EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_WARNING, "LabToSpeech"), std::vector<std::string>{c.warning})
            << c.rate;
    }
}

TEST_F(LabToSpeechProcessorTest, ASamplingFrequencyParameterIsIgnoredWithAWarning)
{
    env.listener.messages.clear();
    const auto speech = russianSpeech({{"SampleFreq", "22050"}});
    EXPECT_EQ(speech->getSampleFreq(), 48000u);
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_WARNING, "LabToSpeech"),
              std::vector<std::string>{"Unknown parametr in dataBranch: SampleFreq. Ignored."});
}

}
