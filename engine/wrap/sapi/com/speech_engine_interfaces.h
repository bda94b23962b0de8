#pragma once

// The speech API's interfaces between the speech runtime and a voice engine,
// which mingw-w64's sapi.h leaves out, declared from their public
// definitions. Everything else of the speech API comes from sapi.h.

#include <windows.h>
#include <sapi.h>

#include <cstddef>

// One fragment of the text the runtime hands a voice; the text is not
// terminated, and ulTextSrcOffset counts UTF-16 units of the original text.
struct SPVTEXTFRAG
{
    SPVTEXTFRAG* pNext;
    SPVSTATE State;
    LPCWSTR pTextStart;
    ULONG ulTextLen;
    ULONG ulTextSrcOffset;
};

// The actions ISpTTSEngineSite::GetActions reports as pending.
enum SPVESACTIONS
{
    SPVES_CONTINUE = 0,
    SPVES_ABORT = 1 << 0,
    SPVES_SKIP = 1 << 1,
    SPVES_RATE = 1 << 2,
    SPVES_VOLUME = 1 << 3
};

enum SPVSKIPTYPE
{
    SPVST_SENTENCE = 1 << 0
};

// The runtime's side of one Speak call.
MIDL_INTERFACE("9880499B-CCE9-11D2-B503-00C04F797396")
ISpTTSEngineSite : public ISpEventSink
{
    virtual DWORD STDMETHODCALLTYPE GetActions() = 0;
    virtual HRESULT STDMETHODCALLTYPE Write(const void* pBuff, ULONG cb, ULONG* pcbWritten) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRate(LONG* pRateAdjust) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVolume(USHORT* pusVolume) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSkipInfo(SPVSKIPTYPE* peType, LONG* plNumItems) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompleteSkip(LONG ulNumSkipped) = 0;
};
__CRT_UUID_DECL(ISpTTSEngineSite, 0x9880499B, 0xCCE9, 0x11D2, 0xB5, 0x03, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96)

// The voice engine as the runtime drives it.
MIDL_INTERFACE("A74D7C8E-4CC5-4F2F-A6EB-804DEE18500E")
ISpTTSEngine : public IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE Speak(DWORD dwSpeakFlags, REFGUID rguidFormatId, const WAVEFORMATEX* pWaveFormatEx,
                                            const SPVTEXTFRAG* pTextFragList, ISpTTSEngineSite* pOutputSite) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetOutputFormat(const GUID* pTargetFmtId, const WAVEFORMATEX* pTargetWaveFormatEx,
                                                      GUID* pOutputFormatId, WAVEFORMATEX** ppCoMemOutputWaveFormatEx) = 0;
};
__CRT_UUID_DECL(ISpTTSEngine, 0xA74D7C8E, 0x4CC5, 0x4F2F, 0xA6, 0xEB, 0x80, 0x4D, 0xEE, 0x18, 0x50, 0x0E)

// The runtime lays these records out so; a host built by another compiler
// reads them the same way.
#ifdef _WIN64
static_assert(sizeof(SPVSTATE) == 72, "SPVSTATE as the speech API lays it out");
static_assert(sizeof(SPVTEXTFRAG) == 96, "SPVTEXTFRAG as the speech API lays it out");
static_assert(sizeof(SPEVENT) == 32, "SPEVENT as the speech API lays it out");
#else
static_assert(sizeof(SPVSTATE) == 52, "SPVSTATE as the speech API lays it out");
static_assert(sizeof(SPVTEXTFRAG) == 68, "SPVTEXTFRAG as the speech API lays it out");
static_assert(sizeof(SPEVENT) == 24, "SPEVENT as the speech API lays it out");
#endif
static_assert(offsetof(SPVTEXTFRAG, State) == sizeof(void*), "SPVTEXTFRAG as the speech API lays it out");
static_assert(sizeof(WAVEFORMATEX) == 18, "WAVEFORMATEX as the speech API lays it out");
