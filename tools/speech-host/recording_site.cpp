/*
 * Implements the engine site a host passes to Speak: it answers event interest, pending actions,
 * rate and volume from SiteActions, turns written bytes into 16-bit samples for the AudioOutput
 * callback, and records received events. An exception from the output is kept instead of passing
 * through the engine, and rethrowFailure raises it after Speak returns.
 */
#include <speech-host/recording_site.h>

namespace veltra {

using namespace sapi::platform;

namespace {

// The host's settings before any change.
constexpr LONG kInitialRate = 0;
constexpr USHORT kInitialVolume = 100;

}

RecordingSite::RecordingSite(SiteActions actions, AudioOutput output)
    : m_actions(std::move(actions))
    , m_output(std::move(output))
{
}

HRESULT RecordingSite::GetEventInterest(ULONGLONG* eventInterest)
{
    if (!eventInterest)
        return E_POINTER;
    *eventInterest = m_actions.bookmarks ? SPFEI(SPEI_TTS_BOOKMARK) : 0;
    return S_OK;
}

DWORD RecordingSite::GetActions()
{
    // Once the set number of Write chunks is reached, every later call reports abort.
    if (m_actions.abortAfterChunks && m_writtenChunks >= *m_actions.abortAfterChunks)
        return SPVES_ABORT;
    DWORD actions = SPVES_CONTINUE;
    // Each flag stays raised until the engine reads the new value, after which the matching read
    // flag keeps it down.
    if (m_actions.rate && changed() && !m_rateRead)
        actions |= SPVES_RATE;
    if (m_actions.volume && changed() && !m_volumeRead)
        actions |= SPVES_VOLUME;
    return actions;
}

HRESULT RecordingSite::GetVolume(USHORT* volume)
{
    if (!volume)
        return E_POINTER;
    const bool changedNow = m_actions.volume && changed();
    *volume = changedNow ? *m_actions.volume : kInitialVolume;
    // Using |= means a later read that sees no change cannot clear the flag and raise SPVES_VOLUME
    // again.
    m_volumeRead |= changedNow;
    return S_OK;
}

HRESULT RecordingSite::GetRate(LONG* rateAdjust)
{
    if (!rateAdjust)
        return E_POINTER;
    const bool changedNow = m_actions.rate && changed();
    *rateAdjust = changedNow ? *m_actions.rate : kInitialRate;
    m_rateRead |= changedNow;
    return S_OK;
}

HRESULT RecordingSite::Write(const void* buffer, ULONG byteCount, ULONG* writtenByteCount)
{
    if (writtenByteCount)
        *writtenByteCount = 0;
    if (!buffer && byteCount > 0)
        return E_POINTER;
    if (m_failure)
        return E_FAIL;

    // Samples are little-endian; one may be split between two writes.
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    // The sample buffer is reused per call; bytes 0x34 then 0x12, in one write or two, give sample
    // 0x1234.
    m_samples.clear();
    for (ULONG i = 0; i < byteCount; ++i)
    {
        if (!m_pendingByte)
        {
            m_pendingByte = bytes[i];
            continue;
        }
        m_samples.push_back(static_cast<std::int16_t>(*m_pendingByte | bytes[i] << 8));
        m_pendingByte.reset();
    }
    try
    {
        m_output(m_samples.data(), m_samples.size());
    }
    catch (...)
    {
        // After a failure the output is never called again; later writes return E_FAIL at once.
        m_failure = std::current_exception();
        return E_FAIL;
    }
    ++m_writtenChunks;
    m_writtenBytes += byteCount;
    if (writtenByteCount)
        *writtenByteCount = byteCount;
    return S_OK;
}

HRESULT RecordingSite::AddEvents(const SPEVENT* events, ULONG count)
{
    if (!events && count > 0)
        return E_POINTER;
    for (ULONG i = 0; i < count; ++i)
    {
        const SPEVENT& event = events[i];
        ReceivedEvent received;
        received.id = event.eEventId;
        received.paramType = event.elParamType;
        received.streamNumber = event.ulStreamNum;
        received.audioOffset = event.ullAudioStreamOffset;
        received.wParam = event.wParam;
        if (event.elParamType == SPET_LPARAM_IS_STRING && event.lParam != 0)
            received.text = reinterpret_cast<const wchar_t*>(event.lParam);
        m_events.push_back(std::move(received));
    }
    return S_OK;
}

void RecordingSite::rethrowFailure() const
{
    if (m_failure)
        std::rethrow_exception(m_failure);
}

}
