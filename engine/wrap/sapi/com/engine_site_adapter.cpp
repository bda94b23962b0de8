/*
 * Forwards the voice's calls on the platform site interface to the runtime's ISpTTSEngineSite for
 * one Speak call. Calls whose types already match pass straight through. GetRate and Write go
 * through locals of the system types. AddEvents copies each event field by field into the system's
 * record layout.
 */
#include <sapi/com/engine_site_adapter.h>

#include <vector>

namespace sapi { namespace com {

platform::HRESULT EngineSiteAdapter::GetEventInterest(platform::ULONGLONG* eventInterest)
{
    return m_site.GetEventInterest(eventInterest);
}

platform::DWORD EngineSiteAdapter::GetActions()
{
    return m_site.GetActions();
}

platform::HRESULT EngineSiteAdapter::GetVolume(platform::USHORT* volume)
{
    return m_site.GetVolume(volume);
}

platform::HRESULT EngineSiteAdapter::GetRate(platform::LONG* rateAdjust)
{
    LONG rate = 0;
    // The local is passed only when the voice gave an out pointer, so the site sees null exactly
    // when the voice did. The value is copied back even on failure, and stays 0 if the site left
    // it.
    const HRESULT result = m_site.GetRate(rateAdjust ? &rate : nullptr);
    if (rateAdjust)
        *rateAdjust = rate;
    return result;
}

platform::HRESULT EngineSiteAdapter::Write(const void* buffer, platform::ULONG byteCount, platform::ULONG* writtenByteCount)
{
    ULONG written = 0;
    const HRESULT result = m_site.Write(buffer, byteCount, writtenByteCount ? &written : nullptr);
    if (writtenByteCount)
        *writtenByteCount = written;
    return result;
}

platform::HRESULT EngineSiteAdapter::AddEvents(const platform::SPEVENT* events, platform::ULONG count)
{
    // For a count of 0, no record is read and the site is given a count of zero.
    std::vector<::SPEVENT> records(count);
    for (platform::ULONG i = 0; i < count; ++i)
    {
        records[i].eEventId = static_cast<SPEVENTENUM>(events[i].eEventId);
        records[i].elParamType = static_cast<SPEVENTLPARAMTYPE>(events[i].elParamType);
        records[i].ulStreamNum = events[i].ulStreamNum;
        records[i].ullAudioStreamOffset = events[i].ullAudioStreamOffset;
        records[i].wParam = events[i].wParam;
        records[i].lParam = events[i].lParam;
    }
    return m_site.AddEvents(records.data(), count);
}

} }
