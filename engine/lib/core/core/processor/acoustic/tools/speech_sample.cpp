#include <core/processor/acoustic/tools/speech_sample.h>

#include <cmath>
#include <limits>

namespace tts { namespace engine { namespace labToSpeech {

std::int16_t toSpeechSample(double value)
{
    constexpr std::int16_t kMax = std::numeric_limits<std::int16_t>::max();
    constexpr std::int16_t kMin = std::numeric_limits<std::int16_t>::min();
    // A value that is no number has no sample; converting it would be undefined.
    if (std::isnan(value))
        return 0;
    if (value > kMax)
        return kMax;
    if (value < kMin)
        return kMin;
    return static_cast<std::int16_t>(value);
}

} } }
