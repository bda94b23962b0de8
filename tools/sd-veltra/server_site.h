#pragma once

#include <sd-veltra/protocol_output.h>
#include <sd-veltra/speech_control.h>

#include <sapi/platform/sp_tts_engine_site.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace veltra {

// The engine object's site of one message, speaking to the server: the
// audio goes out in 705 blocks of `blockSamples` samples as the engine
// object writes it, in whatever pieces (a block is shorter only before a
// bookmark and at the end of the speech), and each bookmark becomes a 700
// event sent right after the audio before its place (its audio offset)
// has been sent. A STOP is honoured before the next block; a PAUSE at the
// next bookmark.
class ServerSite : public sapi::platform::ISpTTSEngineSite
{
public:
    ServerSite(ProtocolOutput& output, const SpeechControl& control, unsigned sampleRate, std::size_t blockSamples);

    sapi::platform::HRESULT GetEventInterest(sapi::platform::ULONGLONG* eventInterest) override;
    // Abort once a STOP came or a PAUSE reached a bookmark.
    sapi::platform::DWORD GetActions() override;
    // The server applies no volume or rate of its own: the fragments carry them.
    sapi::platform::HRESULT GetVolume(sapi::platform::USHORT* volume) override;
    sapi::platform::HRESULT GetRate(sapi::platform::LONG* rateAdjust) override;
    // Fails when the speech is to end (nothing more is sent).
    sapi::platform::HRESULT Write(const void* buffer, sapi::platform::ULONG byteCount,
                                  sapi::platform::ULONG* writtenByteCount) override;
    sapi::platform::HRESULT AddEvents(const sapi::platform::SPEVENT* events, sapi::platform::ULONG count) override;

    // Sends the audio and the bookmarks still waiting (the bookmarks placed
    // at or after the end of the audio), unless the speech was stopped.
    void finish();

    // A PAUSE ended the speech at a bookmark.
    bool pausedAtMark() const { return m_pausedAtMark; }

private:
    struct PendingMark
    {
        std::uint64_t sample;
        std::string name;
    };

    bool ending() const { return m_control.stopRequested() || m_pausedAtMark; }
    // Sends the full blocks of the audio written and not sent yet, and
    // with `all` the rest too; false (and nothing more is sent) when the
    // speech is to end.
    bool sendBlocks(bool all);
    // Sends the marks whose place the audio sent so far has reached.
    void sendReachedMarks();
    void sendMark(const std::string& name);

    ProtocolOutput& m_output;
    const SpeechControl& m_control;
    const unsigned m_sampleRate;
    const std::size_t m_blockSamples;
    // In order of their places.
    std::deque<PendingMark> m_marks;
    // Written, not sent yet.
    std::vector<std::int16_t> m_pending;
    std::uint64_t m_sentSamples = 0;
    bool m_pausedAtMark = false;
};

}
