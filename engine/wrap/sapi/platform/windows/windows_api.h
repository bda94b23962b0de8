#pragma once

// The Win32, COM and speech API declarations the Windows half of the
// platform layer and the COM objects use. The system headers define macros that share names with the
// platform layer's functions and constants (GetModuleFileName, GetUserName,
// S_OK, ...): they are removed here, and code that includes this header
// names the system's functions by their wide forms and the results by the
// platform layer's constants, which have the same values.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <oleauto.h>
#include <sapi.h>

#undef GetModuleFileName
#undef GetUserName
#undef OutputDebugString
#undef S_OK
#undef S_FALSE
#undef E_FAIL
#undef E_POINTER
#undef E_OUTOFMEMORY
#undef E_INVALIDARG
#undef E_NOINTERFACE
#undef CLASS_E_CLASSNOTAVAILABLE
#undef CLASS_E_NOAGGREGATION
#undef SUCCEEDED
#undef FAILED
#undef WAVE_FORMAT_PCM
#undef SPFEI
#undef SPFEI_FLAGCHECK
