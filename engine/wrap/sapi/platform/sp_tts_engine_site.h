#pragma once

#include <sapi/platform/speech_records.h>
#include <sapi/platform/types.h>

namespace sapi { namespace platform {

// The host's side of one Speak call: where the voice writes its audio and
// events and learns of the host's pending actions.
class ISpTTSEngineSite
{
public:
    virtual ~ISpTTSEngineSite() = default;

    // The events the host wants (SPFEI bits).
    virtual HRESULT GetEventInterest(ULONGLONG* eventInterest) = 0;
    // SPVES_* bits of the actions pending at the host.
    virtual DWORD GetActions() = 0;
    virtual HRESULT GetVolume(USHORT* volume) = 0;
    virtual HRESULT GetRate(LONG* rateAdjust) = 0;
    virtual HRESULT Write(const void* buffer, ULONG byteCount, ULONG* writtenByteCount) = 0;
    virtual HRESULT AddEvents(const SPEVENT* events, ULONG count) = 0;
};

} }
