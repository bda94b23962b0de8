#pragma once

#include <sapi/platform/guid.h>
#include <sapi/platform/speech_records.h>
#include <sapi/platform/sp_tts_engine_site.h>
#include <sapi/platform/types.h>

namespace sapi { namespace platform {

// The voice as the host drives it.
class ISpTTSEngine
{
public:
    virtual ~ISpTTSEngine() = default;

    virtual HRESULT Speak(DWORD speakFlags, const GUID& formatId, const WAVEFORMATEX* waveFormat,
                          const SPVTEXTFRAG* textFragList, ISpTTSEngineSite* site) = 0;
    // *outputWaveFormat is allocated with CoTaskMemAlloc; the caller frees it.
    virtual HRESULT GetOutputFormat(const GUID* targetFormatId, const WAVEFORMATEX* targetWaveFormat,
                                    GUID* outputFormatId, WAVEFORMATEX** outputWaveFormat) = 0;
};

} }
