#include "host_prosody.h"

#include "options.h"

#include <algorithm>
#include <cmath>

namespace veltra {

namespace {

// The host's rate and pitch adjustments run from -10 to 10.
constexpr double kHostLimit = 10.0;
// Host rate steps per unit of speed factor, below and above the normal speed.
constexpr double kSlowerSteps = 20.0;
constexpr double kFasterSteps = 5.0;
// Host pitch steps per semitone.
constexpr double kPitchSteps = 1.5;

sapi::platform::LONG toHostUnits(double value)
{
    return static_cast<sapi::platform::LONG>(std::lround(std::clamp(value, -kHostLimit, kHostLimit)));
}

}

sapi::platform::LONG hostRate(const std::string& factor)
{
    if (factor.empty())
        return 0;
    const double change = readNumber("--rate", factor) - 1.0;
    return toHostUnits(change * (change < 0 ? kSlowerSteps : kFasterSteps));
}

sapi::platform::LONG hostPitch(const std::string& semitones)
{
    return semitones.empty() ? 0 : toHostUnits(readNumber("--pitch", semitones) * kPitchSteps);
}

}
