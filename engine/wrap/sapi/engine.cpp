/*
 * Turns SAPI-style voice settings into the engine library's configuration and drives the synthesis
 * of a text through the library shared by all wrappers. The language, rate and pitch setters go
 * through Change, which marks the wrapper dirty. Configure builds a configuration tree from the
 * language, pitch and rate, and configures the shared host only when the wrapper is dirty or the
 * host holds another tree; otherwise it throws again a stored failure. Speak splits marks off the
 * text, runs the pipeline under the shared mutex and hands each speech chunk to a SpeechDelivery
 * with the language's trim settings. An unknown language is logged and aborts the process.
 */
#include <sapi/engine.h>

#include <sapi/audio/chunk.h>
#include <sapi/character_class.h>
#include <sapi/platform/wide_string.h>
#include <sapi/speech_delivery.h>
#include <sapi/text_marks.h>

#include <base/data_branch.h>
#include <base/data_error.h>
#include <base/string/istring_stream.h>
#include <core/resource/resource/dictionary/abbreviation_dictionary.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace sapi {

using namespace tts::engine;

namespace {

// What the library needs to know of each front-end language, by language number.
struct LanguageEntry
{
    TtsLang ttsLang;
    unsigned voiceFrequency;  // hertz
};

// Indexed by language number, so the order must follow kRussian = 0 and kBelarusian = 1.
constexpr LanguageEntry kLanguages[Engine::kLanguageCount] = {
    {TL_RU, 48000},  // Engine::kRussian
    {TL_BE, 44100},  // Engine::kBelarusian
};

// The audio options that set trim settings, and the languages each sets.
struct TrimOption
{
    const char* name;
    bool languages[Engine::kLanguageCount];
};

// Each languages array is indexed by language number, like kLanguages.
constexpr TrimOption kTrimOptions[] = {
    {"trim", {true, true}},
    {"trim_ru", {true, false}},
    {"trim_be", {false, true}},
};

constexpr float kSlowestSpeed = 0.5f;
constexpr float kFastestSpeed = 3.0f;
// A SAPI pitch of 3 becomes 2 semitones, and -6 becomes -4.
constexpr float kSemitonesPerPitchStep = 1.5f;
constexpr int kFullVolume = 100;
constexpr unsigned kLongestSilence = 10000;  // milliseconds

// Where an unknown language stopped the process, as the file log names it.
constexpr const char kToTtsLangFunction[] = "to_TtsLang";
constexpr unsigned kToTtsLangLine = 40;
constexpr const char kGetSampleFreqByLangFunction[] = "sapi::Engine::GetSampleFreqByLang";
constexpr unsigned kGetSampleFreqByLangLine = 236;

// A rate of -10..10 becomes a speed factor, linear on either side of 0 (the
// voice's own speed): -10 halves and 10 triples the speed.
float SpeedFactor(int sapiRate)
{
    // Rate 5 gives 1.5, then 1 + 0.5 * 2 = 2. Rate -5 gives 0.5, then 0.5 + 0.25 = 0.75. Rate -10
    // gives 0.5 and rate 10 gives 3. Rate 20 gives 5, which is clamped to 3.
    float factor = 1.0f + static_cast<float>(sapiRate) / 10.0f;
    if (factor > 1.0f)
        factor = 1.0f + (factor - 1.0f) * 2.0f;
    else if (factor < 1.0f)
        factor = 0.5f + 0.5f * factor;
    return std::clamp(factor, kSlowestSpeed, kFastestSpeed);
}

}

Engine::Engine(SharedEngine& shared, FileLog& log) : m_shared(shared), m_log(log)
{
}

Engine::~Engine()
{
    m_log.Write(L"%s destruct engine,", m_name);
}

void Engine::Init(const std::string& dbPath, const AudioOptions& audioOptions)
{
    {
        // The wrapper counter, the host lookup and the configuration touch state shared by all
        // wrappers, so they run under the shared mutex.
        const std::lock_guard<std::recursive_mutex> lock(m_shared.GetMutex());
        m_name = L"#" + std::to_wstring(m_shared.CountWrapper());
        m_host = &m_shared.GetHost(dbPath);
        // The voice's language is not known yet (the voice token comes
        // later): damaged data of the default language must not make the
        // other language's voice unusable. The failure is logged here, and
        // every text of this language fails with it.
        try
        {
            // Only DataError is caught here; other exceptions from the lookup or the configuration
            // leave Init. Configure stores the failure in the host, which throws it again for
            // later texts.
            Configure(*m_host);
        }
        catch (const tts::engine::DataError& error)
        {
            m_log.Write(L"%s can't configure the engine: %S", m_name, error.what());
        }
    }
    // AudioOptions is a std::map, so the options come sorted by name: "trim" is parsed before
    // "trim_be" and "trim_ru".
    for (const auto& option : audioOptions)
        ApplyAudioOption(option.first, option.second);
}

void Engine::SetLanguage(int language)
{
    Change(m_language, language);
}

void Engine::SetRate(int sapiRate)
{
    Change(m_rate, SpeedFactor(sapiRate));
}

void Engine::SetPitch(int sapiPitch)
{
    Change(m_pitch, static_cast<float>(sapiPitch) / kSemitonesPerPitchStep);
}

void Engine::SetVolume(int sapiVolume)
{
    // Out-of-range values are ignored; 50 gives a gain of 0.5.
    if (sapiVolume >= 0 && sapiVolume <= kFullVolume)
        m_volume = static_cast<float>(sapiVolume) / kFullVolume;
}

unsigned Engine::GetSampleFreqByLang() const
{
    // AbortOnLanguage never returns, so the index below is always in range.
    if (!IsKnownLanguage())
        AbortOnLanguage(kGetSampleFreqByLangFunction, kGetSampleFreqByLangLine);
    return kLanguages[m_language].voiceFrequency;
}

void Engine::GetOutputFormat(platform::WAVEFORMATEX& format) const
{
    constexpr platform::WORD kBytesPerSample = 2;
    format.wFormatTag = platform::WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kOutputFrequency;
    // 48000 samples of 2 bytes give 96000 bytes per second; a mono block is one sample.
    format.nAvgBytesPerSec = kOutputFrequency * kBytesPerSample;
    format.nBlockAlign = kBytesPerSample;
    format.wBitsPerSample = 8 * kBytesPerSample;
    format.cbSize = 0;
}

void Engine::Speak(const std::wstring& text, ISynthesiseEventSink& sink)
{
    const MarkedText marked = SplitMarks(text);
    MarkPlacer marks(marked.marks);
    // The blanks around marks alone are nothing to say.
    if (!TrimBlanks(marked.text).empty() && !Synthesise(platform::WideToUtf8(marked.text), marks, sink))
        return;
    // Marks that no chunk placed, including all of them when the text was blank, go out in a piece
    // without samples. When the sink stopped the synthesis, the return above skips this.
    const ChunkMarks rest = marks.Rest(0);
    if (!rest.empty())
        sink.OnSpeechChunk({}, rest);
}

boost::shared_ptr<const tts::engine::AbbreviationDictionary> Engine::GetAbbreviations()
{
    const std::lock_guard<std::recursive_mutex> lock(m_shared.GetMutex());
    if (!m_host)
        return {};
    // Configured first, so the table is the one for this wrapper's language.
    Configure(*m_host);
    // The cast gives null when the resource is missing or of another type.
    return boost::dynamic_pointer_cast<const tts::engine::AbbreviationDictionary>(
        m_host->GetAggregator().getResources().find("AbbreviationDict"));
}

bool Engine::Synthesise(const std::string& utf8, MarkPlacer& marks, ISynthesiseEventSink& sink)
{
    const std::lock_guard<std::recursive_mutex> lock(m_shared.GetMutex());
    if (!m_host)
        throw std::logic_error("The engine wrapper is not initialised.");
    Configure(*m_host);
    Aggregator& aggregator = m_host->GetAggregator();
    aggregator.run(utf8.c_str());
    const std::size_t count = aggregator.getSpeechChunkCount();
    const unsigned voiceFrequency = GetSampleFreqByLang();
    // The speed factor and the voice's frequency are written into the language's trim settings
    // before any chunk, so SpeechDelivery works with the current ones.
    audio::TrimSettings& trim = m_trimSettings[m_language];
    trim.speedFactor = m_rate;
    trim.frequency = voiceFrequency;
    for (std::size_t i = 0; i < count; ++i)
    {
        // One delivery per chunk; when Finish reports false, the remaining chunks are not
        // synthesised.
        SpeechDelivery delivery(marks, trim, kOutputFrequency, m_volume, sink);
        aggregator.synthesiseSpeechChunk(i, delivery);
        if (!delivery.Finish())
            return false;
    }
    return true;
}

void Engine::WriteSilence(unsigned ms, ISynthesiseEventSink& sink) const
{
    if (ms == 0)
        return;
    // 250 ms gives 250 * 48000 / 1000 = 12000 samples; 20000 ms is capped at 10000 ms, which gives
    // 480000.
    const float samples =
        static_cast<float>(std::min(ms, kLongestSilence)) * static_cast<float>(kOutputFrequency) / 1000.0f;
    const audio::Chunk<short> silence(static_cast<std::size_t>(samples));
    sink.OnSpeechChunk(silence.bytes(), {});
}

void Engine::Configure(EngineHost& host)
{
    const DataBranch configuration = Configuration(host.GetAllocator());
    // A wrapper that is not dirty still reconfigures when another wrapper left a different tree,
    // such as another language, in the shared host.
    if (!m_dirty && host.IsConfiguredWith(configuration))
    {
        // The same tree as before: a stored failure is thrown again, so every text fails with its
        // reason.
        host.ThrowIfConfigurationFailed();
        return;
    }
    // Cleared before the attempt: a configuration that fails is not tried
    // again until a setting changes.
    m_dirty = false;
    host.Configure(configuration);
}

DataBranch Engine::Configuration(AllocatorBase& allocator) const
{
    // Built anew on each call and compared with the host's last tree by value, so equal settings
    // give an equal tree.
    DataBranch configuration(allocator, "Configuration");
    configuration.appendLeaf("Language").value = enumeration::toString(ToTtsLang());
    configuration.appendBranch("Developer").appendLeaf("Pipeline").value = "TextToSpeech";
    DataBranch& user = configuration.appendBranch("User");
    OStringStream(user.appendLeaf("Pitch").value) << m_pitch;
    OStringStream(user.appendLeaf("Rate").value) << m_rate;
    return configuration;
}

TtsLang Engine::ToTtsLang() const
{
    if (!IsKnownLanguage())
        AbortOnLanguage(kToTtsLangFunction, kToTtsLangLine);
    return kLanguages[m_language].ttsLang;
}

void Engine::ApplyAudioOption(const std::string& name, const std::string& value)
{
    for (const TrimOption& option : kTrimOptions)
    {
        // Every entry whose name matches applies its value to each language it marks.
        if (name != option.name)
            continue;
        for (int language = 0; language < kLanguageCount; ++language)
            if (option.languages[language])
                m_trimSettings[language].Parse(value);
    }
}

bool Engine::IsKnownLanguage() const
{
    return m_language >= 0 && m_language < kLanguageCount;
}

void Engine::AbortOnLanguage(const char* function, unsigned line) const
{
    // Both lines are written before std::abort, so the log holds where and why the process
    // stopped.
    m_log.Write(L"%S, line %u", function, line);
    m_log.Write(L"%S", "Unknown language: " + std::to_string(m_language));
    std::abort();
}

}
