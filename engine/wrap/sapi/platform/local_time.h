#pragma once

namespace sapi { namespace platform {

// A moment in the local time zone.
struct LocalTime
{
    unsigned year;
    unsigned month;  // 1..12
    unsigned day;    // 1..31
    unsigned hour;
    unsigned minute;
    unsigned second;
    unsigned milliseconds;
};

LocalTime GetLocalTime();

} }
