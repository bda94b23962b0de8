/*
 * Drives one voice through a host Speak call. Fragments are collected into an utterance and
 * flushed through the preprocessor, which calls OnText once per prepared text. The engine wrapper
 * then calls OnSpeechChunk with audio and marks. The site, audio position, event interest,
 * bookmark list and outcome are per-call state that Speak resets and these callbacks read, so the
 * callbacks act only while a Speak call has set the site. Bookmarks travel as own-markup tags
 * inside the text, get sample offsets as chunks arrive, and any not reached are sent at the end.
 */
#include <sapi/sp_tts_engine.h>

#include <sapi/character_class.h>
#include <sapi/own_markup.h>
#include <sapi/platform/module_file.h>
#include <sapi/platform/path.h>
#include <sapi/platform/task_memory.h>
#include <sapi/platform/user_environment.h>
#include <sapi/platform/wide_string.h>
#include <sapi/text_marks.h>

#include <cstring>
#include <cwchar>
#include <exception>
#include <string_view>

namespace sapi {

using namespace platform;

namespace {

constexpr const char kSourceFile[] = "engine/wrap/sapi/sp_tts_engine.cpp";
constexpr const char kFinalConstructFunction[] = "SpTTSEngine::FinalConstruct";
constexpr unsigned kConfLine = 100;
constexpr unsigned kEngineLine = 116;
constexpr const char kStartSynthesisFunction[] = "SpTTSEngine::StartSynthesis";
constexpr int kStartSynthesisLine = 317;
constexpr const char kOnTextFunction[] = "SpTTSEngine::OnText";
constexpr int kOnTextLine = 340;

// The base for reading bookmark numbers back out of mark names in SendBookmarks.
constexpr int kDecimal = 10;

constexpr const wchar_t kConfFolderName[] = L"OrvaneVeltraCommunity";
constexpr const wchar_t kConfFileName[] = L"conf.txt";
constexpr const char kDefaultResourceFile[] = "resources.db";

// The voices by the names their tokens give.
struct VoiceLanguage
{
    std::wstring_view voiceName;
    int language;
};

// SetVoice checks this table after the Lang prefix, so a matching voice name overrides whatever
// Lang says.
constexpr VoiceLanguage kVoiceLanguages[] = {
    {L"Veltra Belarussian", Engine::kBelarusian},
    {L"Veltra Russian", Engine::kRussian},
};

// A token's "Lang" value of the Belarusian voice begins so.
constexpr std::wstring_view kBelarusianLangPrefix = L"be";

// A text of one of these letters alone is spoken by the voice that says it
// best, whatever the voice of the text.
struct SingleLetterLanguage
{
    std::wstring_view letters;
    int language;
};

// StartSynthesis uses this table only when IsAthok is set and the trimmed text is one character.
// The first row holding that character decides the language.
constexpr SingleLetterLanguage kSingleLetterLanguages[] = {
    {L"aeoiuаеиоуыэрвсі", Engine::kRussian},
    {L"ptптё", Engine::kBelarusian},
};

std::wstring RawTextOf(const SPVTEXTFRAG& fragment)
{
    // A null pointer gives an empty string. Speak has already rejected a null text with a non-zero
    // length, so the length is never used with a null pointer.
    return fragment.pTextStart ? std::wstring(fragment.pTextStart, fragment.ulTextLen) : std::wstring();
}

// The host's text to speak is text, whatever it holds: it carries no own markup.
std::wstring TextOf(const SPVTEXTFRAG& fragment)
{
    return TextOnly(RawTextOf(fragment));
}

// A null text is an empty one only when its length says so.
bool AreReadable(const SPVTEXTFRAG* fragments)
{
    // Walks the whole pNext chain. Speak's null check has already rejected an empty list.
    for (const SPVTEXTFRAG* fragment = fragments; fragment; fragment = fragment->pNext)
        if (!fragment->pTextStart && fragment->ulTextLen != 0)
            return false;
    return true;
}

// The site is valid only during the Speak call that gave it.
class SiteScope
{
public:
    // Sets m_site for the scope and nulls it on every way out of Speak, exceptions included.
    // OnSpeechChunk and OnText then return false for calls made outside a Speak.
    SiteScope(ISpTTSEngineSite*& member, ISpTTSEngineSite* site) : m_member(member) { m_member = site; }
    SiteScope(const SiteScope&) = delete;
    SiteScope& operator=(const SiteScope&) = delete;
    ~SiteScope() { m_member = nullptr; }

private:
    ISpTTSEngineSite*& m_member;
};

}

// The order of these bases is the search order FinalConstruct gives the conf reader.
std::vector<std::wstring> SpTTSEngine::DefaultConfFolders()
{
    std::vector<std::wstring> folders;
    for (const std::wstring& base : {GetModuleFolder(), GetCommonAppDataFolder(), GetUserAppDataFolder()})
        if (!base.empty())
            folders.push_back(base + kConfFolderName + kPathSeparator);
    return folders;
}

// m_log is bound from the setup's log pointer before every member that takes it, so the member
// order in the class matters. The setup's log and shared pointers must be non-null.
SpTTSEngine::SpTTSEngine(Setup setup)
    : m_setup(std::move(setup))
    , m_log(*m_setup.log)
    , m_confReader(m_log)
    , m_options(m_log)
    , m_engine(*m_setup.shared, m_log)
    , m_preprocessor(m_log)
{
}

HRESULT SpTTSEngine::FinalConstruct()
{
    for (const std::wstring& folder : m_setup.confFolders)
        m_confReader.AddFolder(folder);
    // A missing or unreadable conf.txt is only logged, and construction goes on with the options
    // as they stand.
    try
    {
        m_confReader.Read(kConfFileName, m_options);
    }
    catch (const std::exception& error)
    {
        m_log.WriteError(kSourceFile, kFinalConstructFunction, kConfLine, error.what());
    }

    // Taken after conf.txt is read, because ResourcePath falls back to its resource option.
    const std::string dbPath = ResourcePath();
    m_log.Write(L"db_path: %S", dbPath);
    try
    {
        // Any exception from Init, whatever its cause, is reported as E_OUTOFMEMORY, and the
        // preprocessor is then left unconfigured.
        m_engine.Init(dbPath, m_options.GetAudioOptions());
    }
    catch (const std::exception& error)
    {
        m_log.WriteError(kSourceFile, kFinalConstructFunction, kEngineLine, error.what());
        m_log.Write(L"Can't create engine.: %S", error.what());
        return E_OUTOFMEMORY;
    }
    m_preprocessor.Configure(m_confReader);
    return S_OK;
}

void SpTTSEngine::SetVoice(const std::wstring& voiceName, const std::wstring& lang)
{
    // Compares only the prefix length: "be-BY" and "be" give Belarusian, while "ru" and "" give
    // Russian. A voice name from the table then overrides this, so "Veltra Russian" with Lang "be"
    // ends as Russian.
    int language = lang.compare(0, kBelarusianLangPrefix.size(), kBelarusianLangPrefix) == 0 ? Engine::kBelarusian
                                                                                              : Engine::kRussian;
    for (const VoiceLanguage& voice : kVoiceLanguages)
        if (voiceName == voice.voiceName)
            language = voice.language;
    // StartSynthesis restores both to the engine's language after each text, so this stays the
    // voice's language between texts.
    m_engine.SetLanguage(language);
    m_preprocessor.SetLanguage(language);
}

HRESULT SpTTSEngine::GetOutputFormat(GUID* formatId, WAVEFORMATEX** waveFormat) const
{
    if (!formatId || !waveFormat)
        return E_POINTER;
    // CoTaskMemAlloc is used because the caller frees the block. Zeroing it leaves any field the
    // engine does not set at zero.
    void* memory = CoTaskMemAlloc(sizeof(WAVEFORMATEX));
    if (!memory)
        return E_OUTOFMEMORY;
    std::memset(memory, 0, sizeof(WAVEFORMATEX));
    auto* format = static_cast<WAVEFORMATEX*>(memory);
    m_engine.GetOutputFormat(*format);
    *formatId = SPDFID_WaveFormatEx;
    *waveFormat = format;
    return S_OK;
}

HRESULT SpTTSEngine::Speak(DWORD flags, const SPVTEXTFRAG* fragments, ISpTTSEngineSite* site)
{
    // Checked before SiteScope, so a rejected call leaves m_site untouched.
    if (!fragments || !site || !AreReadable(fragments))
        return E_INVALIDARG;
    const SiteScope scope(m_site, site);
    // When the interest query fails, no events are counted as wanted, which also turns off
    // bookmarks in OnBookmark.
    if (FAILED(site->GetEventInterest(&m_eventInterest)))
        m_eventInterest = 0;
    m_preprocessor.SetPunctuationMode((flags & SPF_NLP_SPEAK_PUNC) ? Preprocessor::kSpokenPunctuation
                                                                     : Preprocessor::kSilentPunctuation);
    // Reset after the site is set and before any fragment, so no bookmark or outcome carries over
    // from an earlier call.
    m_audioPosition = kFirstAudioPosition;
    m_bookmarks.Clear();
    m_outcome = SpeechOutcome();
    // Only the first fragment's raw text is logged.
    m_log.Write(L"text frag: %s", RawTextOf(*fragments));

    Utterance utterance;
    for (const SPVTEXTFRAG* fragment = fragments; fragment; fragment = fragment->pNext)
    {
        // Actions are polled once per fragment. Skip sets skipping for the rest of the call, since
        // nothing here clears it. Abort drops the collected text and stops the loop. When both
        // bits are set, the skip branch wins. Changed volume and rate are read only when neither
        // is set.
        const DWORD actions = site->GetActions();
        if (actions & SPVES_SKIP)
        {
            utterance.skipping = true;
        }
        else if (actions & SPVES_ABORT)
        {
            utterance.text.clear();
            utterance.skipping = true;
            break;
        }
        else
        {
            RefreshSiteSettings(actions);
        }

        // While skipping, silences and bookmarks are still handled, and any other action is
        // ignored.
        switch (fragment->State.eAction)
        {
        case SPVA_Speak:
            if (!utterance.skipping)
                OnSpeak(utterance, *fragment);
            break;
        case SPVA_Silence:
            OnSilence(utterance, fragment->State.SilenceMSecs);
            break;
        case SPVA_Bookmark:
            OnBookmark(utterance, *fragment);
            break;
        case SPVA_SpellOut:
            OnSpellOut(utterance, *fragment);
            break;
        default:
            break;
        }
    }
    // Abort also sets skipping after clearing the text, so in both cases the tail is not spoken.
    if (!utterance.skipping)
        SynthesiseCollected(utterance);

    // Runs even after an abort, so every recorded bookmark reaches the host.
    SendRemainingBookmarks();
    // failed without spoke gives E_FAIL. A call that spoke nothing but also failed nothing, such
    // as an empty text, gives S_OK.
    const HRESULT result = m_outcome.Result();
    m_log.Write(L"* speak end: 0x%X", result);
    return result;
}

bool SpTTSEngine::OnSpeechChunk(const std::vector<std::uint8_t>& bytes, const ChunkMarks& marks)
{
    if (!m_site)
        return false;
    const DWORD actions = m_site->GetActions();
    // The marks of an aborted text are sent at the end of the Speak call.
    if (actions & SPVES_ABORT)
        return false;
    // Audio made with settings the host has changed since is not wanted:
    // the next fragment takes the new ones. Its marks are reached all the same.
    const bool writes = !bytes.empty() && actions == SPVES_CONTINUE;
    SendBookmarks(marks, writes);
    if (!writes)
        return true;
    // Two bytes per 16-bit sample, so a 960-byte chunk moves the position by 480. The position
    // advances before Write and counts the chunk even when Write fails.
    m_audioPosition += bytes.size() / 2;
    ULONG written = 0;
    return SUCCEEDED(m_site->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written));
}

bool SpTTSEngine::OnText(Preprocessor&, const std::wstring& text)
{
    // Returning false tells the preprocessor there is no site or the host aborted. Every other
    // case returns true, even when the engine threw.
    if (!m_site || (m_site->GetActions() & SPVES_ABORT))
        return false;
    m_log.Write(L"call Speak: [%s], lang: %d", text, m_engine.GetLanguage());
    // One sentence that fails never silences the others.
    try
    {
        m_engine.Speak(text, *this);
        // Set only after the engine's Speak returns without throwing.
        m_outcome.spoke = true;
    }
    catch (const std::exception& error)
    {
        m_log.Write(L"%S, line %d: %S", kOnTextFunction, kOnTextLine, error.what());
        m_outcome.failed = true;
    }
    return true;
}

// The Setup's path comes first, then conf.txt's resource, then resources.db beside the module,
// with the wide folder converted to UTF-8.
std::string SpTTSEngine::ResourcePath() const
{
    if (!m_setup.resourcePath.empty())
        return m_setup.resourcePath;
    if (!m_options.GetResource().empty())
        return m_options.GetResource();
    return WideToUtf8(GetModuleFolder()) + kDefaultResourceFile;
}

bool SpTTSEngine::WantsBookmarks() const
{
    // Every bit of the bookmark event mask must be present in the host's interest.
    const ULONGLONG bookmarks = SPFEI(SPEI_TTS_BOOKMARK);
    return (m_eventInterest & bookmarks) == bookmarks;
}

void SpTTSEngine::RefreshSiteSettings(DWORD actions)
{
    // Only the values the action bits flag as changed are read, and a failing getter keeps the old
    // value. OnSpeak and OnSpellOut feed these into FragmentProsody.
    if (actions & SPVES_VOLUME)
    {
        USHORT volume = 0;
        if (SUCCEEDED(m_site->GetVolume(&volume)))
            m_siteVolume = volume;
    }
    if (actions & SPVES_RATE)
    {
        LONG rate = 0;
        if (SUCCEEDED(m_site->GetRate(&rate)))
            m_siteRate = rate;
    }
}

void SpTTSEngine::ApplyProsody(const FragmentProsody& prosody)
{
    m_engine.SetRate(prosody.rate);
    m_engine.SetVolume(prosody.volume);
    m_engine.SetPitch(prosody.pitch);
}

void SpTTSEngine::OnSpeak(Utterance& utterance, const SPVTEXTFRAG& fragment)
{
    const FragmentProsody prosody = FragmentProsody::Of(fragment.State, m_siteRate, m_siteVolume);
    // What was collected is spoken as it was meant to be.
    if (utterance.prosody && *utterance.prosody != prosody)
        SynthesiseCollected(utterance);
    utterance.prosody = prosody;
    ApplyProsody(prosody);
    // A blank between fragments keeps words from different fragments from running together.
    if (!utterance.text.empty())
        utterance.text.push_back(L' ');
    utterance.text += TextOf(fragment);
}

void SpTTSEngine::OnSilence(Utterance& utterance, ULONG ms)
{
    // Flushes first, so the silence follows the text that came before it. This runs even while
    // skipping.
    SynthesiseCollected(utterance);
    m_engine.WriteSilence(ms, *this);
}

void SpTTSEngine::OnBookmark(Utterance& utterance, const SPVTEXTFRAG& fragment)
{
    // The bookmark travels in the text to the engine wrapper, which tells
    // where in the audio the speech after it begins. Blank before it, as
    // between any two fragments, so that it never hides a sentence end.
    if (!WantsBookmarks())
        return;
    if (!utterance.text.empty())
        utterance.text.push_back(L' ');
    // Add's result becomes the mark's name, and SendBookmarks reads it back as a decimal number.
    utterance.text += OwnMarkup(MarkTag(std::to_wstring(m_bookmarks.Add(RawTextOf(fragment)))));
}

void SpTTSEngine::OnSpellOut(Utterance& utterance, const SPVTEXTFRAG& fragment)
{
    // While skipping, a spelled fragment contributes only its silence.
    if (utterance.skipping)
    {
        OnSilence(utterance, fragment.State.SilenceMSecs);
        return;
    }
    SynthesiseCollected(utterance);
    ApplyProsody(FragmentProsody::Of(fragment.State, m_siteRate, m_siteVolume));
    // Character by character, each said as a text of its own: by its name.
    for (const wchar_t c : TextOf(fragment))
        Synthesise(std::wstring(1, c));
}

void SpTTSEngine::SynthesiseCollected(Utterance& utterance)
{
    // The text is cleared even when its synthesis failed, because StartSynthesis catches the
    // failure.
    Synthesise(utterance.text);
    utterance.text.clear();
}

void SpTTSEngine::Synthesise(const std::wstring& text)
{
    if (!text.empty())
        StartSynthesis(text);
}

void SpTTSEngine::StartSynthesis(const std::wstring& text)
{
    // Saved before anything can throw and restored after the catch, so a single-letter language
    // switch affects only this text. Example: with IsAthok set, " p " trims to "p", which the
    // second row holds, so "p" is spoken as Belarusian and the saved language then returns.
    const int language = m_engine.GetLanguage();
    try
    {
        const std::wstring_view trimmed = TrimBlanks(text);
        if (m_options.IsAthok() && trimmed.size() == 1)
        {
            for (const SingleLetterLanguage& letters : kSingleLetterLanguages)
            {
                if (letters.letters.find(trimmed.front()) == std::wstring_view::npos)
                    continue;
                m_engine.SetLanguage(letters.language);
                break;
            }
        }
        // Installed just before Process and removed right after it.
        m_preprocessor.SetAbbreviations(m_engine.GetAbbreviations());
        m_preprocessor.Process(std::wstring(trimmed), *this);
    }
    catch (const std::exception& error)
    {
        m_log.Write(L"%S, line %d: %S", kStartSynthesisFunction, kStartSynthesisLine, error.what());
        m_outcome.failed = true;
    }
    // The table belongs to the engine, which may end before this object (a
    // host's static object at process exit): it is held while a text is
    // prepared, never between texts.
    m_preprocessor.SetAbbreviations(nullptr);
    m_preprocessor.SetLanguage(language);
    m_engine.SetLanguage(language);
}

void SpTTSEngine::SendBookmarks(const ChunkMarks& marks, bool withAudio)
{
    std::vector<SPEVENT> events;
    SPEVENT event;
    for (const ChunkMark& mark : marks)
    {
        // The position still excludes this chunk. At position 1000, a mark at sample 120 lands at
        // 1120 when the audio is written, else at 1000.
        const ULONGLONG offset = m_audioPosition + (withAudio ? mark.sample : 0);
        // wcstoul gives 0 for a name with no digits. Only marks that Place accepts become events.
        if (m_bookmarks.Place(std::wcstoul(mark.name.c_str(), nullptr, kDecimal), offset, event))
            events.push_back(event);
    }
    AddEvents(events);
}

void SpTTSEngine::SendRemainingBookmarks()
{
    // Each bookmark no chunk placed goes at the final position. Clearing the list leaves it empty
    // for the next call.
    AddEvents(m_bookmarks.PlaceRest(m_audioPosition));
    m_bookmarks.Clear();
}

void SpTTSEngine::AddEvents(const std::vector<SPEVENT>& events)
{
    if (events.empty())
        return;
    const ULONG count = static_cast<ULONG>(events.size());
    // A failed AddEvents is only logged and does not change Speak's result.
    if (FAILED(m_site->AddEvents(events.data(), count)))
        m_log.Write(L"* Fail: add bookmarks (%d]), %p", static_cast<int>(count), static_cast<const void*>(events.data()));
}

}
