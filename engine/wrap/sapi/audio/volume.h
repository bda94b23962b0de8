#pragma once

#include <limits>

namespace sapi { namespace audio {

// `sample` multiplied by `volume`; the sample as it is when the product
// does not fit the sample type.
template <typename T>
T Scaled(T sample, float volume)
{
    constexpr float kLowest = static_cast<float>(std::numeric_limits<T>::min());
    constexpr float kHighest = static_cast<float>(std::numeric_limits<T>::max());
    const float value = static_cast<float>(sample) * volume;
    return value >= kLowest && value <= kHighest ? static_cast<T>(value) : sample;
}

} }
