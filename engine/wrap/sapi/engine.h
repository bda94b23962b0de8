#pragma once

#include <sapi/audio/trim_settings.h>
#include <sapi/file_log.h>
#include <sapi/mark_placer.h>
#include <sapi/platform/speech_records.h>
#include <sapi/shared_engine.h>
#include <sapi/synthesise_event_sink.h>

#include <base/tts_lang.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>

namespace tts { namespace engine {
class AbbreviationDictionary;
class AllocatorBase;
class DataBranch;
} }

namespace sapi {

// Stands between one engine object and the engine library. It keeps the
// object's voice settings in the library's terms, configures the library
// shared by all wrappers when the settings of the text to speak are not the
// ones it has, and turns a text into audio for the host: chunk by chunk,
// trimmed, resampled to the output frequency and scaled by the volume.
// Everything that touches the library runs under the shared engine's lock;
// the setters and WriteSilence do not take it.
class Engine
{
public:
    // The front-end's languages.
    static constexpr int kRussian = 0;
    static constexpr int kBelarusian = 1;
    static constexpr int kLanguageCount = 2;

    // Frequency of the audio handed to the host, in hertz.
    static constexpr unsigned kOutputFrequency = 48000;

    // Audio options of conf.txt by name.
    using AudioOptions = std::map<std::string, std::string>;

    explicit Engine(SharedEngine& shared = SharedEngine::Instance(), FileLog& log = FileLog::Instance());
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Names the wrapper "#" + its number among the wrappers initialised in
    // the process, makes the shared host if there is none yet (see
    // SharedEngine::GetHost for the failure) and configures the library (a
    // resource whose data is damaged is logged, not thrown: the texts fail
    // with it); then takes the trim settings from the audio options: "trim" sets both
    // languages, "trim_ru" and "trim_be" one each, in the options' order.
    void Init(const std::string& dbPath, const AudioOptions& audioOptions);

    // The language (kRussian or kBelarusian), rate and pitch mark the wrapper
    // dirty when they change; the volume does not.
    void SetLanguage(int language);
    int GetLanguage() const { return m_language; }
    // A rate of -10..10 as a speed factor of 0.5..3; beyond that it clamps.
    void SetRate(int sapiRate);
    float GetRate() const { return m_rate; }
    // A pitch as sapiPitch / 1.5 semitones.
    void SetPitch(int sapiPitch);
    float GetPitch() const { return m_pitch; }
    // A volume of 0..100 as a gain of 0..1; other values leave the gain.
    void SetVolume(int sapiVolume);
    float GetVolume() const { return m_volume; }

    // Language, rate or pitch changed since this wrapper last configured the library.
    bool IsDirty() const { return m_dirty; }
    const std::wstring& GetName() const { return m_name; }

    // Output frequency of the voice of the current language. A language
    // other than kRussian and kBelarusian aborts the process, as everything
    // that reads the language does.
    unsigned GetSampleFreqByLang() const;

    // 16-bit mono PCM at the output frequency.
    void GetOutputFormat(platform::WAVEFORMATEX& format) const;

    // Speaks `text`: configures the library when needed, runs the pipeline
    // and hands the audio of every speech chunk to `sink` in pieces as it is
    // synthesised and trimmed, until the sink answers false; the library
    // then stops between blocks. The marks in the text (MarkTag) go with
    // the piece that holds the start of the word after them, at that
    // sample of the piece; marks after the last word, or in a chunk trimmed
    // away, come in a piece without samples. Failures of the library pass to the
    // caller; std::logic_error before a successful host lookup in Init.
    void Speak(const std::wstring& text, ISynthesiseEventSink& sink);

    // The abbreviation table of the wrapper's language, from the library
    // configured as for Speak (the configuration's failure passes to the
    // caller); null before Init or when the configuration has none.
    boost::shared_ptr<const tts::engine::AbbreviationDictionary> GetAbbreviations();
    // Hands `ms` milliseconds of silence, at most ten seconds, to `sink` as
    // one chunk; nothing for 0.
    void WriteSilence(unsigned ms, ISynthesiseEventSink& sink) const;

private:
    template <typename T>
    void Change(T& setting, T value)
    {
        m_dirty |= setting != value;
        setting = value;
    }

    // Configures the library when this wrapper is dirty or the library was
    // last configured by a wrapper with other settings; throws again what
    // the configuration threw when it failed. Under the lock.
    void Configure(EngineHost& host);
    tts::engine::DataBranch Configuration(tts::engine::AllocatorBase& allocator) const;
    tts::engine::TtsLang ToTtsLang() const;
    void ApplyAudioOption(const std::string& name, const std::string& value);
    // Runs the pipeline on the text without its marks and hands its chunks
    // to the sink as they are synthesised, trimmed, resampled and scaled;
    // false when the sink wants no more.
    bool Synthesise(const std::string& utf8, MarkPlacer& marks, ISynthesiseEventSink& sink);
    bool IsKnownLanguage() const;
    [[noreturn]] void AbortOnLanguage(const char* function, unsigned line) const;

    SharedEngine& m_shared;
    FileLog& m_log;
    EngineHost* m_host = nullptr;
    std::wstring m_name = L"#";
    int m_language = kRussian;
    float m_pitch = 0.0f;
    float m_rate = 1.0f;
    float m_volume = 1.0f;
    bool m_dirty = true;
    // Post-processing by language.
    audio::TrimSettings m_trimSettings[kLanguageCount];
};

}
