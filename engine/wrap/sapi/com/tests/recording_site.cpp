/*
 * Acts as the runtime's engine site in tests: Write appends each block of audio bytes to `audio`
 * and counts it, AddEvents copies each event into `events`, and the getters report the fields the
 * test sets. GetActions reports abort once `writes` reaches `abortAfterWrites`. Until then it
 * reports a rate or volume change until GetRate or GetVolume clears that flag. Samples and Peak
 * read the recorded bytes back as 16-bit samples.
 */
#include "recording_site.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace sapi_com_test {

HRESULT RecordingSite::QueryInterface(REFIID interfaceId, void** object)
{
    if (!object)
        return E_POINTER;
    // Every accepted interface gets the one ISpTTSEngineSite pointer, and the reference handed out
    // is counted by AddRef.
    if (IsEqualIID(interfaceId, __uuidof(IUnknown)) || IsEqualIID(interfaceId, __uuidof(ISpEventSink))
        || IsEqualIID(interfaceId, __uuidof(ISpTTSEngineSite)))
    {
        *object = static_cast<ISpTTSEngineSite*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT RecordingSite::AddEvents(const SPEVENT* records, ULONG count)
{
    for (ULONG i = 0; i < count; ++i)
    {
        RecordedEvent event{static_cast<WORD>(records[i].eEventId), static_cast<WORD>(records[i].elParamType),
                            records[i].ullAudioStreamOffset, records[i].wParam, {}};
        // The string is copied into the std::wstring, so the record outlives the voice's buffer; a
        // null lParam leaves `text` empty.
        if (records[i].elParamType == SPET_LPARAM_IS_STRING && records[i].lParam)
            event.text = reinterpret_cast<const wchar_t*>(records[i].lParam);
        events.push_back(event);
    }
    return S_OK;
}

HRESULT RecordingSite::GetEventInterest(ULONGLONG* interest)
{
    if (!interest)
        return E_POINTER;
    *interest = eventInterest;
    return S_OK;
}

DWORD RecordingSite::GetActions()
{
    // With the default SIZE_MAX abort is never reported; with 0 it is reported from the first
    // call, before any write.
    if (writes >= abortAfterWrites)
        return SPVES_ABORT;
    // Abort is reported alone, without the rate or volume bits.
    return (m_rateChanged ? SPVES_RATE : 0) | (m_volumeChanged ? SPVES_VOLUME : 0);
}

HRESULT RecordingSite::Write(const void* buffer, ULONG bytes, ULONG* written)
{
    const auto* data = static_cast<const std::uint8_t*>(buffer);
    audio.insert(audio.end(), data, data + bytes);
    ++writes;
    if (written)
        *written = bytes;
    return S_OK;
}

HRESULT RecordingSite::GetRate(LONG* value)
{
    if (!value)
        return E_POINTER;
    *value = rate;
    m_rateChanged = false;
    return S_OK;
}

HRESULT RecordingSite::GetVolume(USHORT* value)
{
    if (!value)
        return E_POINTER;
    *value = volume;
    m_volumeChanged = false;
    return S_OK;
}

HRESULT RecordingSite::GetSkipInfo(SPVSKIPTYPE* type, LONG* count)
{
    if (type)
        *type = SPVST_SENTENCE;
    if (count)
        *count = 0;
    return S_OK;
}

HRESULT RecordingSite::CompleteSkip(LONG)
{
    return S_OK;
}

std::vector<std::int16_t> Samples(const std::vector<std::uint8_t>& audio)
{
    // Bytes are copied as they lie, in the machine's byte order; an odd last byte is dropped, so 5
    // bytes give 2 samples.
    std::vector<std::int16_t> samples(audio.size() / 2);
    std::memcpy(samples.data(), audio.data(), samples.size() * 2);
    return samples;
}

int Peak(const std::vector<std::uint8_t>& audio)
{
    int peak = 0;
    // Taking abs of an int, not of the 16-bit sample, lets -32768 give 32768.
    for (const std::int16_t sample : Samples(audio))
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

}
