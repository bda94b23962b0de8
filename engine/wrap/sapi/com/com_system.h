#pragma once

// What the COM objects see of the system: the speech API's interfaces, with
// the system's macros that clash with the platform layer's names removed
// (see windows_api.h).
#include <sapi/com/speech_engine_interfaces.h>
#include <sapi/platform/windows/windows_api.h>
