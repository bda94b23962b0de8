#pragma once

#include <sapi/platform/guid.h>
#include <sapi/platform/types.h>

namespace sapi { namespace platform {

// The records the speech API exchanges with a voice, with the fields the
// front-end reads or fills.

// Audio format description, 18 bytes without padding as the API lays it out.
#pragma pack(push, 1)
struct WAVEFORMATEX
{
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;
};
#pragma pack(pop)
static_assert(sizeof(WAVEFORMATEX) == 18, "WAVEFORMATEX has no padding");

constexpr WORD WAVE_FORMAT_PCM = 1;

// The format id of output described by a WAVEFORMATEX.
constexpr GUID SPDFID_WaveFormatEx = {0xC31ADBAE, 0x527F, 0x4FF5, {0xA2, 0x30, 0xF6, 0x2B, 0xB6, 0x1F, 0xF7, 0x0C}};

// Speak flags.
constexpr DWORD SPF_NLP_SPEAK_PUNC = 0x40;

// What the host wants done with a fragment.
enum SPVACTIONS
{
    SPVA_Speak = 0,
    SPVA_Silence,
    SPVA_Pronounce,
    SPVA_Bookmark,
    SPVA_SpellOut,
    SPVA_Section,
    SPVA_ParseUnknownTag
};

struct SPVPITCH
{
    LONG MiddleAdj;
};

// Prosody and action of one fragment.
struct SPVSTATE
{
    SPVACTIONS eAction;
    LONG RateAdj;
    USHORT Volume;
    SPVPITCH PitchAdj;
    ULONG SilenceMSecs;
};

// One fragment of the host's list; the text is not terminated.
struct SPVTEXTFRAG
{
    const SPVTEXTFRAG* pNext;
    SPVSTATE State;
    const wchar_t* pTextStart;
    ULONG ulTextLen;
};

// Actions pending at the host (GetActions bits).
constexpr DWORD SPVES_CONTINUE = 0;
constexpr DWORD SPVES_ABORT = 1;
constexpr DWORD SPVES_SKIP = 2;
constexpr DWORD SPVES_RATE = 4;
constexpr DWORD SPVES_VOLUME = 8;

// Event ids and the bits of the event interest mask.
constexpr WORD SPEI_TTS_BOOKMARK = 4;
constexpr WORD SPEI_RESERVED1 = 30;
constexpr WORD SPEI_RESERVED2 = 33;
constexpr ULONGLONG SPFEI_FLAGCHECK = (1ull << SPEI_RESERVED1) | (1ull << SPEI_RESERVED2);
constexpr ULONGLONG SPFEI(WORD eventId) { return (1ull << eventId) | SPFEI_FLAGCHECK; }

// lParam of an event holds a pointer to a NUL-terminated wide text.
constexpr WORD SPET_LPARAM_IS_STRING = 4;

struct SPEVENT
{
    WORD eEventId;
    WORD elParamType;
    ULONG ulStreamNum;
    ULONGLONG ullAudioStreamOffset;
    WPARAM wParam;
    LPARAM lParam;
};

} }
