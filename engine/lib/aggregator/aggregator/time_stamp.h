#pragma once

namespace tts { namespace engine {

// The local time of a diagnostics call.
struct TimeStamp
{
    int hour;
    int minute;
    int second;
    int milliseconds;

    static TimeStamp now();
};

} }
