#pragma once

#include <sapi/platform/types.h>

#include <string>

namespace sapi { namespace platform {

// A 128-bit identifier of a class, an interface or a data format.
struct GUID
{
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};

using CLSID = GUID;

bool operator==(const GUID& a, const GUID& b);
bool operator!=(const GUID& a, const GUID& b);

// The registry form: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case
// hexadecimal digits.
std::wstring GuidToString(const GUID& guid);

} }
