#pragma once

#include <sapi/com/com_system.h>
#include <sapi/platform/sp_tts_engine_site.h>

namespace sapi { namespace com {

// The runtime's site of one Speak call, as the voice writes to it. It lives
// no longer than the call.
class EngineSiteAdapter final : public platform::ISpTTSEngineSite
{
public:
    explicit EngineSiteAdapter(::ISpTTSEngineSite& site) : m_site(site) {}

    platform::HRESULT GetEventInterest(platform::ULONGLONG* eventInterest) override;
    platform::DWORD GetActions() override;
    platform::HRESULT GetVolume(platform::USHORT* volume) override;
    platform::HRESULT GetRate(platform::LONG* rateAdjust) override;
    platform::HRESULT Write(const void* buffer, platform::ULONG byteCount, platform::ULONG* writtenByteCount) override;
    platform::HRESULT AddEvents(const platform::SPEVENT* events, platform::ULONG count) override;

private:
    ::ISpTTSEngineSite& m_site;
};

} }
