#pragma once

#include <sapi/platform/speech_records.h>
#include <sapi/platform/sp_tts_engine_site.h>
#include <sapi/platform/types.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace sapi { namespace test {

// A host's engine site that records what the voice writes and sends, and
// answers as its public members say. Like the host's own site, it reports a
// pending rate or volume change until the voice reads the new value.
class RecordingSite : public platform::ISpTTSEngineSite
{
public:
    // A bookmark event as it was sent, with a copy of its text and the
    // number of samples written before it was.
    struct Event
    {
        platform::SPEVENT event;
        std::wstring text;
        std::size_t samplesBefore;
    };

    platform::HRESULT GetEventInterest(platform::ULONGLONG* interest) override
    {
        *interest = eventInterest;
        return platform::S_OK;
    }

    platform::DWORD GetActions() override
    {
        ++actionCalls;
        if (scriptedActions.empty())
            return actions;
        const platform::DWORD scripted = scriptedActions.front();
        scriptedActions.pop_front();
        return scripted;
    }

    platform::HRESULT GetVolume(platform::USHORT* value) override
    {
        actions &= ~platform::SPVES_VOLUME;
        *value = volume;
        return platform::S_OK;
    }

    platform::HRESULT GetRate(platform::LONG* value) override
    {
        actions &= ~platform::SPVES_RATE;
        *value = rate;
        return platform::S_OK;
    }

    platform::HRESULT Write(const void* buffer, platform::ULONG byteCount, platform::ULONG* written) override
    {
        ++writeCalls;
        if (platform::FAILED(writeResult))
            return writeResult;
        const auto* bytes = static_cast<const std::uint8_t*>(buffer);
        writes.emplace_back(bytes, bytes + byteCount);
        *written = byteCount;
        if (writes.size() == writesBeforeActions)
            actions |= actionsAfterWrites;
        return platform::S_OK;
    }

    platform::HRESULT AddEvents(const platform::SPEVENT* sent, platform::ULONG count) override
    {
        ++addEventsCalls;
        for (platform::ULONG i = 0; i < count; ++i)
            events.push_back({sent[i], reinterpret_cast<const wchar_t*>(sent[i].lParam), Audio().size() / 2});
        return addEventsResult;
    }

    // Everything written, in order.
    std::vector<std::uint8_t> Audio() const
    {
        std::vector<std::uint8_t> audio;
        for (const auto& write : writes)
            audio.insert(audio.end(), write.begin(), write.end());
        return audio;
    }

    // Answers.
    platform::ULONGLONG eventInterest = platform::SPFEI(platform::SPEI_TTS_BOOKMARK);
    platform::DWORD actions = platform::SPVES_CONTINUE;
    platform::USHORT volume = 100;
    platform::LONG rate = 0;
    // The first answers of GetActions, before `actions` applies.
    std::deque<platform::DWORD> scriptedActions;
    // `actionsAfterWrites` become pending after this many writes (0: never).
    std::size_t writesBeforeActions = 0;
    platform::DWORD actionsAfterWrites = platform::SPVES_ABORT;
    platform::HRESULT writeResult = platform::S_OK;
    platform::HRESULT addEventsResult = platform::S_OK;

    // Records.
    std::vector<std::vector<std::uint8_t>> writes;
    std::vector<Event> events;
    std::size_t writeCalls = 0;
    std::size_t actionCalls = 0;
    std::size_t addEventsCalls = 0;
};

} }
