/*
 * Reads the wall clock once and breaks it into local calendar fields, taking the milliseconds from
 * the nanoseconds of the same reading.
 */
#include <sapi/platform/local_time.h>

#include <ctime>

namespace sapi { namespace platform {

LocalTime GetLocalTime()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm parts{};
    localtime_r(&now.tv_sec, &parts);
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted; for example, tm_mon 0
    // becomes month 1.
    return LocalTime{static_cast<unsigned>(parts.tm_year + 1900), static_cast<unsigned>(parts.tm_mon + 1),
                     static_cast<unsigned>(parts.tm_mday), static_cast<unsigned>(parts.tm_hour),
                     static_cast<unsigned>(parts.tm_min), static_cast<unsigned>(parts.tm_sec),
                     static_cast<unsigned>(now.tv_nsec / 1000000)};
}

} }
