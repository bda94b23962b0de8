/*
 * Compares GUIDs field by field and formats them in the registry form with upper-case hexadecimal
 * digits.
 */
#include <sapi/platform/guid.h>

#include <cstring>
#include <cwchar>

namespace sapi { namespace platform {

bool operator==(const GUID& a, const GUID& b)
{
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3
        && std::memcmp(a.Data4, b.Data4, sizeof(a.Data4)) == 0;
}

bool operator!=(const GUID& a, const GUID& b)
{
    return !(a == b);
}

std::wstring GuidToString(const GUID& guid)
{
    // 39 characters hold the 38 of the registry form (32 digits, 4 hyphens, 2 braces) plus the
    // terminating NUL.
    wchar_t text[39];
    // Data1 to Data3 are cast to unsigned to match %X, and each Data4 byte is promoted to int for
    // %02X.
    std::swprintf(text, sizeof(text) / sizeof(text[0]), L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(guid.Data1), static_cast<unsigned>(guid.Data2), static_cast<unsigned>(guid.Data3),
                  guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3],
                  guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return text;
}

} }
