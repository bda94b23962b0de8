#pragma once

#include <sapi/platform/sp_tts_engine_site.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veltra {

// What the host does during one Speak call besides taking the audio: which
// events it wants and which actions it reports.
struct SiteActions
{
    // The host wants bookmark events.
    bool bookmarks = true;
    // The host aborts once this many chunks were written.
    std::optional<unsigned> abortAfterChunks;
    // A new rate (-10..10) or volume (0..100) set at the host; the change is
    // pending from `changeAfterChunks` written chunks on, until the voice
    // reads the new value.
    std::optional<sapi::platform::LONG> rate;
    std::optional<sapi::platform::USHORT> volume;
    unsigned changeAfterChunks = 0;
};

// An event the host received, with its text copied (lParam of an event is
// valid only during AddEvents).
struct ReceivedEvent
{
    sapi::platform::WORD id = 0;
    sapi::platform::WORD paramType = 0;
    sapi::platform::ULONG streamNumber = 0;
    sapi::platform::ULONGLONG audioOffset = 0;
    sapi::platform::WPARAM wParam = 0;
    // The text lParam points to when the event carries one.
    std::wstring text;
};

// The host's engine site of one Speak call: it reports the scripted event
// interest and actions, passes the audio on as 16-bit samples and keeps the
// events.
class RecordingSite : public sapi::platform::ISpTTSEngineSite
{
public:
    // Takes written samples. A failure is an exception; the site then fails
    // that Write and every later one.
    using AudioOutput = std::function<void(const std::int16_t* samples, std::size_t count)>;

    RecordingSite(SiteActions actions, AudioOutput output);

    sapi::platform::HRESULT GetEventInterest(sapi::platform::ULONGLONG* eventInterest) override;
    sapi::platform::DWORD GetActions() override;
    sapi::platform::HRESULT GetVolume(sapi::platform::USHORT* volume) override;
    sapi::platform::HRESULT GetRate(sapi::platform::LONG* rateAdjust) override;
    sapi::platform::HRESULT Write(const void* buffer, sapi::platform::ULONG byteCount,
                                  sapi::platform::ULONG* writtenByteCount) override;
    sapi::platform::HRESULT AddEvents(const sapi::platform::SPEVENT* events, sapi::platform::ULONG count) override;

    const std::vector<ReceivedEvent>& events() const { return m_events; }
    // Successful Write calls so far.
    unsigned writtenChunks() const { return m_writtenChunks; }
    std::uint64_t writtenBytes() const { return m_writtenBytes; }

    // Throws the audio output's failure, if it had one.
    void rethrowFailure() const;

private:
    // The scripted change is in force.
    bool changed() const { return m_writtenChunks >= m_actions.changeAfterChunks; }

    const SiteActions m_actions;
    const AudioOutput m_output;
    std::vector<ReceivedEvent> m_events;
    unsigned m_writtenChunks = 0;
    std::uint64_t m_writtenBytes = 0;
    bool m_rateRead = false;
    bool m_volumeRead = false;
    // The low byte of a sample whose high byte the next Write brings.
    std::optional<unsigned char> m_pendingByte;
    std::vector<std::int16_t> m_samples;
    std::exception_ptr m_failure;
};

}
