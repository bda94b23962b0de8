// The engine wrapper over the process's shared engine library, with the
// fixture resource database and its test voices.
#include <sapi/engine.h>

#include <sapi/audio/chunk.h>
#include <sapi/audio/trim_settings.h>
#include <sapi/platform/wide_string.h>
#include <sapi/mark_placer.h>
#include <sapi/shared_engine.h>
#include <sapi/speech_delivery.h>
#include <sapi/text_marks.h>

#include <base/data_branch.h>
#include <base/exception.h>
#include <base/log/log.h>
#include <base/memory/default_allocator.h>
#include <base_test/engine_environment.h>
#include <base_test/failure_text.h>
#include <base_test/temporary_directory.h>
#include <sapi_test/log_file.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace sapi;
using tts::engine::test::CapturingLogListener;
using tts::engine::test::TemporaryDirectory;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Chunks = std::vector<Bytes>;

// Keeps every piece of audio it receives; answers false to the piece number
// `stopAfter` (counted from 1), and runs `onChunk` first when it is set.
class CollectingSink : public ISynthesiseEventSink
{
public:
    bool OnSpeechChunk(const Bytes& bytes, const ChunkMarks& chunkMarks) override
    {
        if (onChunk)
            onChunk();
        for (const ChunkMark& mark : chunkMarks)
        {
            EXPECT_LE(mark.sample, bytes.size() / 2);
            marks.push_back(PlacedMark{mark.name, chunks.size(), mark.sample, samples + mark.sample});
        }
        chunks.push_back(bytes);
        samples += bytes.size() / 2;
        return chunks.size() != stopAfter;
    }

    // A mark with the number of the piece it came with, its sample in the
    // piece and in the whole audio.
    struct PlacedMark
    {
        std::wstring name;
        std::size_t chunk;
        std::size_t sample;
        std::size_t offset;
    };

    Chunks chunks;
    std::vector<PlacedMark> marks;
    std::size_t samples = 0;
    std::size_t stopAfter = 0;
    std::function<void()> onChunk;
};

// Attaches a capturing listener to the engine log while it lives.
class EngineLogCapture
{
public:
    EngineLogCapture() : m_listener(tts::engine::DefaultAllocator::instance())
    {
        tts::engine::Log::instance().addListener(m_listener);
    }
    ~EngineLogCapture() { tts::engine::Log::instance().remListener(m_listener); }

    // How many messages have exactly this text; the count starts again.
    std::size_t Take(const std::string& text)
    {
        const auto count = std::count_if(m_listener.messages.begin(), m_listener.messages.end(),
                                         [&text](const tts::engine::test::LoggedMessage& m) { return m.text == text; });
        m_listener.messages.clear();
        return static_cast<std::size_t>(count);
    }

private:
    CapturingLogListener m_listener;
};

// True when another thread cannot take the shared engine's lock now.
bool LockIsHeldElsewhere()
{
    bool held = false;
    std::thread([&held] {
        std::recursive_mutex& mutex = SharedEngine::Instance().GetMutex();
        held = !mutex.try_lock();
        if (!held)
            mutex.unlock();
    }).join();
    return held;
}

Bytes Joined(const Chunks& chunks)
{
    Bytes all;
    for (const Bytes& chunk : chunks)
        all.insert(all.end(), chunk.begin(), chunk.end());
    return all;
}

std::size_t SampleCount(const Chunks& chunks)
{
    std::size_t count = 0;
    for (const Bytes& chunk : chunks)
        count += chunk.size() / 2;
    return count;
}

// A text of several sentences, so of several speech chunks.
const wchar_t kLongText[] = L"мама мыла раму. папа пил чай. дети спали.";

class EngineTest : public ::testing::Test
{
protected:
    // A wrapper of the process's shared engine, initialised with the fixture database.
    static std::unique_ptr<Engine> MakeEngine(const Engine::AudioOptions& options = {})
    {
        auto engine = std::make_unique<Engine>();
        engine->Init(VELTRA_FIXTURE_DB, options);
        return engine;
    }

    static Chunks Speak(Engine& engine, const std::wstring& text)
    {
        CollectingSink sink;
        engine.Speak(text, sink);
        return sink.chunks;
    }
};

}

TEST_F(EngineTest, RatePitchAndVolumeMapping)
{
    const struct
    {
        int sapiRate;
        float speed;
    } rates[] = {{-15, 0.5f}, {-10, 0.5f}, {-5, 0.75f}, {0, 1.0f}, {3, 1.6f}, {5, 2.0f}, {10, 3.0f}, {15, 3.0f}};
    Engine engine;
    for (const auto& c : rates)
    {
        engine.SetRate(c.sapiRate);
        EXPECT_FLOAT_EQ(engine.GetRate(), c.speed) << c.sapiRate;
    }

    const struct
    {
        int sapiPitch;
        float semitones;
    } pitches[] = {{3, 2.0f}, {-3, -2.0f}, {0, 0.0f}, {10, 20.0f / 3}, {-10, -20.0f / 3}};
    for (const auto& c : pitches)
    {
        engine.SetPitch(c.sapiPitch);
        EXPECT_FLOAT_EQ(engine.GetPitch(), c.semitones) << c.sapiPitch;
    }

    // In order on one wrapper: values outside 0..100 keep the volume before,
    // and 0 is silence.
    const struct
    {
        int sapiVolume;
        float volume;
    } volumes[] = {{50, 0.5f}, {150, 0.5f}, {101, 0.5f}, {-1, 0.5f}, {100, 1.0f}, {0, 0.0f}, {7, 0.07f}};
    EXPECT_FLOAT_EQ(engine.GetVolume(), 1.0f);
    for (const auto& c : volumes)
    {
        engine.SetVolume(c.sapiVolume);
        EXPECT_FLOAT_EQ(engine.GetVolume(), c.volume) << c.sapiVolume;
    }
}

TEST_F(EngineTest, LanguageRateAndPitchChangesMakeTheWrapperDirty)
{
    EXPECT_TRUE(Engine().IsDirty());
    const struct
    {
        const char* name;
        std::function<void(Engine&)> change;
        bool dirty;
    } cases[] = {
        {"same language", [](Engine& e) { e.SetLanguage(Engine::kRussian); }, false},
        {"same rate", [](Engine& e) { e.SetRate(0); }, false},
        {"same pitch", [](Engine& e) { e.SetPitch(0); }, false},
        {"volume", [](Engine& e) { e.SetVolume(30); }, false},
        {"language", [](Engine& e) { e.SetLanguage(Engine::kBelarusian); }, true},
        {"rate", [](Engine& e) { e.SetRate(5); }, true},
        {"pitch", [](Engine& e) { e.SetPitch(3); }, true},
        {"rate changed and changed back", [](Engine& e) { e.SetRate(5); e.SetRate(0); }, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto engine = MakeEngine();
        EXPECT_FALSE(engine->IsDirty());
        c.change(*engine);
        EXPECT_EQ(engine->IsDirty(), c.dirty);
    }
}

TEST_F(EngineTest, OneReconfigurationAfterAChange)
{
    // A wrapper starts in Russian, as the engine object for the Belarusian
    // voice does before its voice token is set.
    const auto engine = MakeEngine();
    EngineLogCapture log;
    const struct
    {
        const char* name;
        std::function<void(Engine&)> change;
        std::size_t configurations;
    } steps[] = {
        {"first text", [](Engine&) {}, 0},
        {"language", [](Engine& e) { e.SetLanguage(Engine::kBelarusian); }, 1},
        {"same settings", [](Engine&) {}, 0},
        {"rate", [](Engine& e) { e.SetRate(5); }, 1},
        {"pitch", [](Engine& e) { e.SetPitch(-3); }, 1},
        {"volume", [](Engine& e) { e.SetVolume(40); }, 0},
        {"rate and language back", [](Engine& e) { e.SetRate(0); e.SetLanguage(Engine::kRussian); }, 1},
        {"same settings again", [](Engine&) {}, 0},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.change(*engine);
        EXPECT_FALSE(Speak(*engine, L"мама.").empty());
        EXPECT_FALSE(engine->IsDirty());
        EXPECT_EQ(log.Take("Aggregator config"), step.configurations);
    }
}

TEST_F(EngineTest, TheSettingsReachTheSpeech)
{
    const auto engine = MakeEngine();
    const std::size_t plain = SampleCount(Speak(*engine, L"мама."));
    ASSERT_GT(plain, 0u);

    engine->SetRate(5);
    EXPECT_LT(SampleCount(Speak(*engine, L"мама.")), plain * 3 / 4);

    engine->SetRate(0);
    engine->SetPitch(6);
    const Chunks higher = Speak(*engine, L"мама.");
    engine->SetPitch(0);
    const Chunks normal = Speak(*engine, L"мама.");
    EXPECT_EQ(SampleCount(normal), plain);
    EXPECT_NE(higher, normal);

    EngineLogCapture log;
    engine->SetLanguage(Engine::kBelarusian);
    Speak(*engine, L"мама.");
    EXPECT_EQ(log.Take("Aggregator init processor: LetterToPhonemeConversionBe"), 1u);
}

// The library keeps what it made for earlier settings: going back to them
// gives the speech they gave.
TEST_F(EngineTest, ChangesBackGiveTheSameSpeech)
{
    const auto engine = MakeEngine();
    const Bytes russian = Joined(Speak(*engine, kLongText));
    engine->SetRate(5);
    engine->SetPitch(3);
    EXPECT_NE(Joined(Speak(*engine, kLongText)), russian);
    engine->SetRate(0);
    engine->SetPitch(0);
    EXPECT_EQ(Joined(Speak(*engine, kLongText)), russian);

    engine->SetLanguage(Engine::kBelarusian);
    const Bytes belarusian = Joined(Speak(*engine, kLongText));
    EXPECT_NE(belarusian, russian);
    engine->SetLanguage(Engine::kRussian);
    EXPECT_EQ(Joined(Speak(*engine, kLongText)), russian);
    engine->SetLanguage(Engine::kBelarusian);
    EXPECT_EQ(Joined(Speak(*engine, kLongText)), belarusian);
}

// What the wrapper hands out is the library's speech of the text, chunk by
// chunk (each in pieces), trimmed by the language's settings at the
// wrapper's speed and voice frequency, resampled to 48000 Hz and scaled by
// the volume.
TEST_F(EngineTest, ChunksAreTrimmedResampledAndScaled)
{
    const struct
    {
        const char* name;
        int language;
        int sapiRate;
        int sapiVolume;
        Engine::AudioOptions options;
        // Trim option values the language's settings are parsed from, in order.
        std::vector<std::string> trims;
    } cases[] = {
        {"Russian defaults", Engine::kRussian, 0, 100, {}, {}},
        {"Belarusian at half volume", Engine::kBelarusian, 0, 50, {}, {}},
        {"Russian fixed trims", Engine::kRussian, 0, 100, {{"trim_ru", "100;50"}, {"trim_be", "0;0;100;100;0"}},
         {"100;50"}},
        {"Belarusian trim off", Engine::kBelarusian, 0, 100, {{"trim_ru", "100;50"}, {"trim_be", "0;0;100;100;0"}},
         {"0;0;100;100;0"}},
        {"trim for both, fast scale", Engine::kRussian, 5, 80, {{"trim", "200;100;300;50;1000"}, {"trimmer", "9;9"}},
         {"200;100;300;50;1000"}},
        {"trim, then trim_be over it", Engine::kBelarusian, -5, 100,
         {{"trim", "200;100;50;50"}, {"trim_be", ";;;;2000"}}, {"200;100;50;50", ";;;;2000"}},
    };
    // Words of both languages' alphabets.
    const char kText[] = "мама мыла раму. тата пасла козы.";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto engine = MakeEngine(c.options);
        engine->SetLanguage(c.language);
        engine->SetRate(c.sapiRate);
        engine->SetVolume(c.sapiVolume);
        const Chunks spoken = Speak(*engine, platform::Utf8ToWide(kText));

        const std::lock_guard<std::recursive_mutex> lock(SharedEngine::Instance().GetMutex());
        tts::engine::Aggregator& aggregator = SharedEngine::Instance().GetHost(VELTRA_FIXTURE_DB).GetAggregator();
        audio::TrimSettings trim;
        for (const std::string& value : c.trims)
            trim.Parse(value);
        trim.speedFactor = engine->GetRate();
        trim.frequency = aggregator.getSampleFreq();
        EXPECT_EQ(trim.frequency, engine->GetSampleFreqByLang());
        aggregator.run(kText);
        Chunks expected;
        for (std::size_t i = 0; i < aggregator.getSpeechChunkCount(); ++i)
        {
            audio::Chunk<short> chunk;
            aggregator.synthesiseSpeechChunk(i, chunk.bytes());
            chunk.trim(trim);
            chunk.resample(trim.frequency, Engine::kOutputFrequency);
            chunk.scale(engine->GetVolume());
            if (!chunk.empty())
                expected.push_back(chunk.bytes());
        }
        EXPECT_GE(expected.size(), 2u);
        EXPECT_GE(spoken.size(), expected.size());
        EXPECT_TRUE(Joined(spoken) == Joined(expected));
    }
}

TEST_F(EngineTest, AConfigurationThatFailsCountsAsGiven)
{
    const auto engine = MakeEngine();
    const std::lock_guard<std::recursive_mutex> lock(SharedEngine::Instance().GetMutex());
    EngineHost& host = SharedEngine::Instance().GetHost(VELTRA_FIXTURE_DB);
    tts::engine::DataBranch unknownLanguage(host.GetAllocator(), "Configuration");
    unknownLanguage.appendLeaf("Language").value = "xx";
    EXPECT_THROW(host.Configure(unknownLanguage), tts::engine::Exception);
    EXPECT_TRUE(host.IsConfiguredWith(unknownLanguage));
    // The library fails every text until it is configured again, which a
    // wrapper with settings of its own does.
    EXPECT_EQ(tts::engine::test::failureText([&] { host.GetAggregator().run("мама."); }), "m_labToSpeechProcessor");
    EXPECT_FALSE(Speak(*engine, L"мама.").empty());
}

// The test voices give a sound the same length wherever it stands: the
// audio before a mark is as long as the words before it spoken alone, but for
// the quiet ends trimming takes off a text (well under 10 ms).
TEST_F(EngineTest, MarksComeWithTheChunkWhereTheWordAfterThemBegins)
{
    constexpr double kTolerance = 480;
    const std::unique_ptr<Engine> engine = MakeEngine();
    for (const int language : {Engine::kRussian, Engine::kBelarusian})
    {
        SCOPED_TRACE(language);
        engine->SetLanguage(language);
        CollectingSink sink;
        // The full stop ends a phrase: the second phrase is a chunk of its own.
        engine->Speak(L"мама " + MarkTag(L"a") + L"мыла раму. " + MarkTag(L"b") + L"папа спит." + MarkTag(L"c"), sink);
        ASSERT_GE(sink.chunks.size(), 3u) << "two phrases and the marks after the last word";
        EXPECT_TRUE(sink.chunks.back().empty());
        ASSERT_EQ(sink.marks.size(), 3u);
        EXPECT_EQ(sink.marks[0].name, L"a");
        EXPECT_NEAR(static_cast<double>(sink.marks[0].offset), static_cast<double>(SampleCount(Speak(*engine, L"мама"))),
                    kTolerance);
        // At the start of the first piece of its chunk, whose quiet start was
        // trimmed away.
        EXPECT_EQ(sink.marks[1].name, L"b");
        EXPECT_GT(sink.marks[1].offset, sink.marks[0].offset);
        EXPECT_EQ(sink.marks[1].sample, 0u);
        EXPECT_EQ(sink.marks[2].name, L"c");
        EXPECT_EQ(sink.marks[2].chunk, sink.chunks.size() - 1);
        EXPECT_EQ(sink.marks[2].sample, 0u);
        // The marks change nothing in the speech.
        EXPECT_EQ(Joined(sink.chunks), Joined(Speak(*engine, L"мама мыла раму. папа спит.")));
    }

    // Marks alone come together in a chunk without samples; a text without
    // marks has no such chunk.
    CollectingSink marksAlone;
    engine->Speak(MarkTag(L"1") + L" " + MarkTag(L"2"), marksAlone);
    ASSERT_EQ(marksAlone.chunks.size(), 1u);
    EXPECT_TRUE(marksAlone.chunks[0].empty());
    EXPECT_EQ(marksAlone.marks.size(), 2u);
    for (const Bytes& chunk : Speak(*engine, L"мама."))
        EXPECT_FALSE(chunk.empty());
}

TEST(TextMarks, MarksAreTakenOutAndPlacedInCharactersOfTheContent)
{
    const MarkedText marked = SplitMarks(L"<stress pos=\"1\">мама</stress> &amp; " + MarkTag(L"x") + L"кот" +
                                         MarkTag(L"y") + L" <mark name=\"z\">");
    EXPECT_EQ(marked.text, L"<stress pos=\"1\">мама</stress> &amp; кот <mark name=\"z\">");
    ASSERT_EQ(marked.marks.size(), 2u);
    EXPECT_EQ(marked.marks[0].name, L"x");
    EXPECT_EQ(marked.marks[0].offset, 7u) << "markup is no content, an entity one character";
    EXPECT_EQ(marked.marks[1].name, L"y");
    EXPECT_EQ(marked.marks[1].offset, 10u);
}

TEST_F(EngineTest, TheSinkCanStopTheChunks)
{
    const auto engine = MakeEngine();
    EXPECT_GE(Speak(*engine, kLongText).size(), 3u);
    CollectingSink sink;
    sink.stopAfter = 2;
    engine->Speak(kLongText, sink);
    EXPECT_EQ(sink.chunks.size(), 2u);
}

namespace {

// A delivery that counts the blocks the library hands it.
class CountingDelivery : public SpeechDelivery
{
public:
    using SpeechDelivery::SpeechDelivery;

    bool onSpeechSamples(const Samples& samples) override
    {
        ++blocks;
        blocksAfterStop += stopRequested();
        return SpeechDelivery::onSpeechSamples(samples);
    }

    std::size_t blocks = 0;
    std::size_t blocksAfterStop = 0;
};

}

// Once the host wants no more, the library is asked to stop and makes no
// further block of the chunk.
TEST_F(EngineTest, TheSinkStopsTheSynthesisBetweenBlocks)
{
    const auto engine = MakeEngine();
    Speak(*engine, L"мама.");
    const std::lock_guard<std::recursive_mutex> lock(SharedEngine::Instance().GetMutex());
    tts::engine::Aggregator& aggregator = SharedEngine::Instance().GetHost(VELTRA_FIXTURE_DB).GetAggregator();
    const char kOneChunk[] = "мама мыла раму папа пил чай";
    aggregator.run(kOneChunk);
    ASSERT_EQ(aggregator.getSpeechChunkCount(), 1u);
    Bytes whole;
    aggregator.synthesiseSpeechChunk(0, whole);
    const std::size_t blocksOfTheChunk = (whole.size() / 2 + 239) / 240;
    ASSERT_GT(blocksOfTheChunk, 3u);

    audio::TrimSettings trim;
    trim.frequency = aggregator.getSampleFreq();
    CollectingSink sink;
    sink.stopAfter = 1;
    MarkPlacer marks({});
    CountingDelivery delivery(marks, trim, Engine::kOutputFrequency, 1.0f, sink);
    aggregator.synthesiseSpeechChunk(0, delivery);
    EXPECT_EQ(sink.chunks.size(), 1u);
    EXPECT_TRUE(delivery.stopRequested());
    EXPECT_EQ(delivery.blocksAfterStop, 0u);
    EXPECT_LT(delivery.blocks, blocksOfTheChunk);
    EXPECT_FALSE(delivery.Finish());
    EXPECT_EQ(sink.chunks.size(), 1u);
}

TEST_F(EngineTest, AnEmptyTextNeitherConfiguresNorRuns)
{
    const auto engine = MakeEngine();
    engine->SetRate(5);
    EngineLogCapture log;
    EXPECT_TRUE(Speak(*engine, L"").empty());
    EXPECT_TRUE(engine->IsDirty());
    EXPECT_EQ(log.Take("Aggregator config"), 0u);
    Speak(*engine, L"");
    EXPECT_EQ(log.Take("Aggregator run"), 0u);
}

TEST_F(EngineTest, WriteSilence)
{
    const struct
    {
        unsigned ms;
        std::size_t samples;  // 0: no chunk at all
    } cases[] = {{0, 0}, {1, 48}, {250, 12000}, {10000, 480000}, {20000, 480000}};
    // Silence needs no library.
    const Engine engine;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.ms);
        CollectingSink sink;
        engine.WriteSilence(c.ms, sink);
        ASSERT_EQ(sink.chunks.size(), c.samples == 0 ? 0u : 1u);
        if (c.samples == 0)
            continue;
        EXPECT_EQ(sink.chunks[0].size(), 2 * c.samples);
        EXPECT_TRUE(std::all_of(sink.chunks[0].begin(), sink.chunks[0].end(), [](std::uint8_t b) { return b == 0; }));
    }
}

TEST_F(EngineTest, OutputFormatAndVoiceFrequencies)
{
    Engine engine;
    platform::WAVEFORMATEX format{};
    engine.GetOutputFormat(format);
    EXPECT_EQ(format.wFormatTag, platform::WAVE_FORMAT_PCM);
    EXPECT_EQ(format.nChannels, 1);
    EXPECT_EQ(format.nSamplesPerSec, 48000u);
    EXPECT_EQ(format.nAvgBytesPerSec, 96000u);
    EXPECT_EQ(format.nBlockAlign, 2);
    EXPECT_EQ(format.wBitsPerSample, 16);
    EXPECT_EQ(format.cbSize, 0);

    EXPECT_EQ(engine.GetLanguage(), Engine::kRussian);
    EXPECT_EQ(engine.GetSampleFreqByLang(), 48000u);
    engine.SetLanguage(Engine::kBelarusian);
    EXPECT_EQ(engine.GetLanguage(), Engine::kBelarusian);
    EXPECT_EQ(engine.GetSampleFreqByLang(), 44100u);
}

TEST_F(EngineTest, AnUnknownLanguageAbortsTheProcess)
{
    const TemporaryDirectory directory;
    FileLog log(directory.filePath("engine.log"));
    log.SetEnabled(true);
    Engine engine(SharedEngine::Instance(), log);
    engine.Init(VELTRA_FIXTURE_DB, {});
    CollectingSink sink;
    const struct
    {
        int language;
        std::function<void()> call;
        std::vector<std::string> messages;
    } cases[] = {
        {2, [&] { engine.GetSampleFreqByLang(); },
         {"sapi::Engine::GetSampleFreqByLang, line 236", "Unknown language: 2"}},
        {-1, [&] { engine.Speak(L"мама.", sink); }, {"to_TtsLang, line 40", "Unknown language: -1"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        std::filesystem::remove(log.GetPath());
        engine.SetLanguage(c.language);
        EXPECT_DEATH(c.call(), "");
#ifndef _WIN32
        // Windows runs a death test in a new process, which makes a log of
        // its own; elsewhere the dying process is a copy of this one.
        EXPECT_EQ(test::LogMessages(log.GetPath()), c.messages);
#endif
    }
}

TEST_F(EngineTest, NoResources)
{
    const TemporaryDirectory directory;
    FileLog log(directory.filePath("engine.log"));
    log.SetEnabled(true);
    // A shared engine of its own, which never gets a host.
    SharedEngine shared;
    const std::string paths[] = {directory.filePath("missing.db"), directory.path(), ""};
    std::vector<std::string> expectedLog;
    unsigned number = 0;
    for (const std::string& path : paths)
    {
        SCOPED_TRACE(path);
        {
            Engine engine(shared, log);
            try
            {
                engine.Init(path, {});
                ADD_FAILURE() << "Init succeeded";
            }
            catch (const std::runtime_error& e)
            {
                EXPECT_EQ(std::string(e.what()), "No resources: " + path);
            }
            // A failed initialisation leaves no host, and the wrapper cannot speak.
            CollectingSink sink;
            EXPECT_THROW(engine.Speak(L"мама.", sink), std::logic_error);
            EXPECT_EQ(engine.GetName(), L"#" + std::to_wstring(++number));
        }
        expectedLog.push_back("#" + std::to_string(number) + " destruct engine,");
    }
    EXPECT_EQ(test::LogMessages(log.GetPath()), expectedLog);
}

TEST_F(EngineTest, TheDatabaseIsLookedForOnlyUntilTheHostExists)
{
    MakeEngine();
    Engine engine;
    engine.Init("/nonexistent/resources.db", {});
    EXPECT_FALSE(Speak(engine, L"мама.").empty());
    EXPECT_EQ(SharedEngine::Instance().GetHost("").GetDbPath(), VELTRA_FIXTURE_DB);
}

TEST_F(EngineTest, TheLockIsHeldForTheWholeSpeak)
{
    const auto engine = MakeEngine();
    CollectingSink sink;
    std::vector<bool> held;
    sink.onChunk = [&held] { held.push_back(LockIsHeldElsewhere()); };
    engine->Speak(kLongText, sink);
    EXPECT_GE(held.size(), 3u);
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](bool h) { return h; }));
    EXPECT_FALSE(LockIsHeldElsewhere());

    // Also an exception out of the chunk loop releases it.
    sink.onChunk = [] { throw std::runtime_error("sink failed"); };
    EXPECT_THROW(engine->Speak(kLongText, sink), std::runtime_error);
    EXPECT_FALSE(LockIsHeldElsewhere());
}

TEST_F(EngineTest, TheLockIsRecursive)
{
    const std::lock_guard<std::recursive_mutex> lock(SharedEngine::Instance().GetMutex());
    const auto engine = MakeEngine();
    EXPECT_FALSE(Speak(*engine, L"мама.").empty());
}

// The library is shared: a wrapper whose settings the library no longer has,
// because another wrapper configured it since, configures it again.
TEST_F(EngineTest, WrappersReconfigureAfterOneAnother)
{
    const auto russian = MakeEngine();
    const auto belarusian = MakeEngine();
    belarusian->SetLanguage(Engine::kBelarusian);
    belarusian->SetRate(5);
    EngineLogCapture log;
    const Chunks russianSpeech = Speak(*russian, L"мама.");
    EXPECT_EQ(log.Take("Aggregator config"), 0u);
    const Chunks belarusianSpeech = Speak(*belarusian, L"мама.");
    EXPECT_EQ(log.Take("Aggregator config"), 1u);
    EXPECT_NE(russianSpeech, belarusianSpeech);

    EXPECT_EQ(Speak(*russian, L"мама."), russianSpeech);
    EXPECT_EQ(log.Take("Aggregator config"), 1u);
    EXPECT_EQ(Speak(*russian, L"мама."), russianSpeech);
    EXPECT_EQ(log.Take("Aggregator config"), 0u);
    EXPECT_EQ(Speak(*belarusian, L"мама."), belarusianSpeech);
    EXPECT_EQ(log.Take("Aggregator config"), 1u);
}

TEST_F(EngineTest, TwoThreadsSpeakAsOneAfterTheOther)
{
    const auto first = MakeEngine();
    const auto second = MakeEngine();
    second->SetLanguage(Engine::kBelarusian);
    second->SetRate(5);
    second->SetPitch(3);
    second->SetVolume(50);
    const std::wstring firstText = L"мама мыла раму.";
    const std::wstring secondText = L"тата пасла козы. мама спала.";
    const Chunks firstAlone = Speak(*first, firstText);
    const Chunks secondAlone = Speak(*second, secondText);

    constexpr int kRounds = 3;
    std::vector<Chunks> firstTogether(kRounds);
    std::vector<Chunks> secondTogether(kRounds);
    const auto speakRounds = [](Engine& engine, const std::wstring& text, std::vector<Chunks>& results) {
        for (Chunks& result : results)
            result = Speak(engine, text);
    };
    std::thread firstThread(speakRounds, std::ref(*first), std::cref(firstText), std::ref(firstTogether));
    std::thread secondThread(speakRounds, std::ref(*second), std::cref(secondText), std::ref(secondTogether));
    firstThread.join();
    secondThread.join();
    for (int i = 0; i < kRounds; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(firstTogether[i] == firstAlone);
        EXPECT_TRUE(secondTogether[i] == secondAlone);
    }
}
