/*
 * Takes the current system time and splits it into local hour, minute and second, plus the
 * milliseconds of that same time point.
 */
#include <aggregator/time_stamp.h>

#include <chrono>
#include <ctime>

namespace tts { namespace engine {

TimeStamp TimeStamp::now()
{
    const std::chrono::system_clock::time_point time = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local = {};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    // The milliseconds are the time since the epoch modulo 1000; for example, a count ending in
    // 12345 gives 345.
    return TimeStamp{local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(sinceEpoch.count() % 1000)};
}

} }
