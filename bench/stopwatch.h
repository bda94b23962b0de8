#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace veltra { namespace bench {

using Clock = std::chrono::steady_clock;

inline double secondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

inline double secondsSince(Clock::time_point start)
{
    return secondsBetween(start, Clock::now());
}

// Processor seconds this process has used so far. On a busy machine the
// wall clock counts the other programs' turns too; this does not.
inline double processorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The middle value (the upper one of an even count); 0 for none.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median seconds of `runs` calls of `measure`, each giving its seconds.
template <typename Measure>
double medianOf(int runs, Measure measure)
{
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i)
        seconds.push_back(measure());
    return median(seconds);
}

} }
