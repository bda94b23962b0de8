#pragma once

#include <sapi/com/speech_engine_interfaces.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sapi_com_test {

// One event the voice sent, with its text copied (the voice frees its own).
struct RecordedEvent
{
    WORD id;
    WORD parameterType;
    ULONGLONG audioOffset;
    WPARAM wParam;
    std::wstring text;
};

// The speech runtime's side of a Speak call, as a host sets it up: it keeps
// the audio and the events, and reports the actions and settings the test
// gives it.
class RecordingSite final : public ISpTTSEngineSite
{
public:
    RecordingSite() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    // The site lives on the test's stack, as the runtime's lives in the
    // runtime.
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; }

    HRESULT STDMETHODCALLTYPE AddEvents(const SPEVENT* events, ULONG count) override;
    HRESULT STDMETHODCALLTYPE GetEventInterest(ULONGLONG* interest) override;
    DWORD STDMETHODCALLTYPE GetActions() override;
    HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG bytes, ULONG* written) override;
    HRESULT STDMETHODCALLTYPE GetRate(LONG* rate) override;
    HRESULT STDMETHODCALLTYPE GetVolume(USHORT* volume) override;
    HRESULT STDMETHODCALLTYPE GetSkipInfo(SPVSKIPTYPE* type, LONG* count) override;
    HRESULT STDMETHODCALLTYPE CompleteSkip(LONG skipped) override;

    // The events the host asks for; bookmarks by default.
    ULONGLONG eventInterest = (1ull << SPEI_TTS_BOOKMARK) | (1ull << SPEI_RESERVED1) | (1ull << SPEI_RESERVED2);
    // Abort is reported once this many blocks of audio have been written.
    std::size_t abortAfterWrites = SIZE_MAX;
    LONG rate = 0;
    USHORT volume = 100;

    std::vector<std::uint8_t> audio;
    std::size_t writes = 0;
    std::vector<RecordedEvent> events;

private:
    std::atomic<ULONG> m_references{1};
    // As the runtime does, the site reports its rate and volume as changed
    // until the voice has read them.
    bool m_rateChanged = true;
    bool m_volumeChanged = true;
};

// The 16-bit samples of `audio`.
std::vector<std::int16_t> Samples(const std::vector<std::uint8_t>& audio);

// The largest absolute sample.
int Peak(const std::vector<std::uint8_t>& audio);

}
