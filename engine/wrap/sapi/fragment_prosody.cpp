/*
 * Turns a fragment's speech state and the site settings into the prosody to speak it with. Sums
 * are formed in 64 bits and then clamped.
 */
#include <sapi/fragment_prosody.h>

#include <algorithm>
#include <cstdint>

namespace sapi {

namespace {

// Adds in 64 bits, so that no adjustment a host sends can overflow.
int ClampedAdjust(std::int64_t adjust)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(adjust, FragmentProsody::kLowestAdjust, FragmentProsody::kHighestAdjust));
}

}

FragmentProsody FragmentProsody::Of(const platform::SPVSTATE& state, int siteRate, int siteVolume)
{
    FragmentProsody prosody;
    // Example: a fragment rate of 8 and a site rate of 5 sum to 13, which clamps to 10.
    prosody.rate = ClampedAdjust(static_cast<std::int64_t>(state.RateAdj) + siteRate);
    prosody.volume = state.Volume == kSiteVolume ? siteVolume : state.Volume;
    prosody.pitch = ClampedAdjust(state.PitchAdj.MiddleAdj);
    return prosody;
}

}
