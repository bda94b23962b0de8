#pragma once

#include <sapi/bookmark_list.h>
#include <sapi/conf_reader.h>
#include <sapi/engine.h>
#include <sapi/file_log.h>
#include <sapi/fragment_prosody.h>
#include <sapi/front_end_options.h>
#include <sapi/preprocessor.h>
#include <sapi/preprocessor_event_sink.h>
#include <sapi/shared_engine.h>
#include <sapi/synthesise_event_sink.h>
#include <sapi/platform/guid.h>
#include <sapi/platform/speech_records.h>
#include <sapi/platform/sp_tts_engine_site.h>
#include <sapi/platform/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sapi {

// One voice as the host drives it, independent of the host's object model:
// it reads the front-end's configuration, turns the host's text fragments
// into texts for the engine wrapper, writes their audio to the host's site
// and reports bookmarks, each just before the audio that holds it, at the
// place where the speech after it begins.
class SpTTSEngine : public ISynthesiseEventSink, public IPreprocessorEventSink
{
public:
    // What a voice is made from. The defaults are those of an installed
    // module.
    struct Setup
    {
        // Searched in order for conf.txt and the language files.
        std::vector<std::wstring> confFolders = DefaultConfFolders();
        // The resource database; "" for conf.txt's "resource", else
        // "resources.db" in the module folder.
        std::string resourcePath;
        FileLog* log = &FileLog::Instance();
        SharedEngine* shared = &SharedEngine::Instance();
    };

    // "OrvaneVeltraCommunity" in the module folder, the common and the
    // user's application-data folders, each ending in the separator; a
    // folder the platform cannot find is left out.
    static std::vector<std::wstring> DefaultConfFolders();

    explicit SpTTSEngine(Setup setup);
    SpTTSEngine(const SpTTSEngine&) = delete;
    SpTTSEngine& operator=(const SpTTSEngine&) = delete;

    // Reads conf.txt, initialises the engine wrapper with the resource
    // database and reads the language files. E_OUTOFMEMORY when the engine
    // cannot be made (no database, a database the library rejects).
    platform::HRESULT FinalConstruct();

    // The voice's language from the voice token's values: the voice names
    // "Veltra Belarussian" and "Veltra Russian", else Belarusian when
    // `lang` begins with "be", else Russian.
    void SetVoice(const std::wstring& voiceName, const std::wstring& lang);

    // A newly allocated (CoTaskMemAlloc) description of the output, 16-bit
    // mono PCM at 48000 Hz, whatever the host asked for. E_POINTER for a
    // null out pointer, E_OUTOFMEMORY when the allocation fails.
    platform::HRESULT GetOutputFormat(platform::GUID* formatId, platform::WAVEFORMATEX** waveFormat) const;

    // Speaks the fragment list to `site`. E_INVALIDARG for a null list or
    // site and for a fragment with a null text of non-zero length. A
    // sentence that fails (the engine throws, the text preprocessing
    // throws) is logged and skipped, and the rest is spoken: the call
    // succeeds when anything could be spoken, or nothing failed. E_FAIL
    // only when something failed and nothing at all could be spoken, so
    // that the host learns the voice is not working rather than taking
    // silence for speech.
    platform::HRESULT Speak(platform::DWORD flags, const platform::SPVTEXTFRAG* fragments,
                            platform::ISpTTSEngineSite* site);

    bool OnSpeechChunk(const std::vector<std::uint8_t>& bytes, const ChunkMarks& marks) override;
    bool OnText(Preprocessor& preprocessor, const std::wstring& text) override;

    const Engine& GetEngine() const { return m_engine; }
    const Preprocessor& GetPreprocessor() const { return m_preprocessor; }
    const FrontEndOptions& GetOptions() const { return m_options; }

private:
    static constexpr platform::ULONGLONG kFirstAudioPosition = 2;

    // The state of one Speak call.
    struct Utterance
    {
        std::wstring text;
        std::optional<FragmentProsody> prosody;
        bool skipping = false;
    };

    // What became of the sentences of one Speak call.
    struct SpeechOutcome
    {
        bool spoke = false;
        bool failed = false;
        platform::HRESULT Result() const { return failed && !spoke ? platform::E_FAIL : platform::S_OK; }
    };

    std::string ResourcePath() const;
    bool WantsBookmarks() const;
    void RefreshSiteSettings(platform::DWORD actions);
    void ApplyProsody(const FragmentProsody& prosody);

    void OnSpeak(Utterance& utterance, const platform::SPVTEXTFRAG& fragment);
    void OnSilence(Utterance& utterance, platform::ULONG ms);
    void OnBookmark(Utterance& utterance, const platform::SPVTEXTFRAG& fragment);
    void OnSpellOut(Utterance& utterance, const platform::SPVTEXTFRAG& fragment);
    // Synthesises the collected text, if any, and empties it.
    void SynthesiseCollected(Utterance& utterance);
    // Synthesises `text`, if it is not empty.
    void Synthesise(const std::wstring& text);
    void StartSynthesis(const std::wstring& text);
    // Sends the host the bookmarks of a chunk about to be written, each at
    // its place in the chunk's audio, or at the chunk's start when its
    // audio is not written.
    void SendBookmarks(const ChunkMarks& marks, bool withAudio);
    // Sends the bookmarks no audio placed (the host aborted, the text had
    // no speech after them) at the final audio position.
    void SendRemainingBookmarks();
    void AddEvents(const std::vector<platform::SPEVENT>& events);

    const Setup m_setup;
    FileLog& m_log;
    ConfReader m_confReader;
    FrontEndOptions m_options;
    Engine m_engine;
    Preprocessor m_preprocessor;
    BookmarkList m_bookmarks;
    // The site of the current Speak call; null outside it.
    platform::ISpTTSEngineSite* m_site = nullptr;
    // In 16-bit samples, from 2 at the start of every Speak call.
    platform::ULONGLONG m_audioPosition = kFirstAudioPosition;
    platform::ULONGLONG m_eventInterest = 0;
    SpeechOutcome m_outcome;
    int m_siteVolume = FragmentProsody::kSiteVolume;
    int m_siteRate = 0;
};

}
