/*
 * Reads the system's local time and copies each field, milliseconds included, into LocalTime.
 */
#include <sapi/platform/local_time.h>

#include <sapi/platform/windows/windows_api.h>

namespace sapi { namespace platform {

LocalTime GetLocalTime()
{
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return LocalTime{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

} }
