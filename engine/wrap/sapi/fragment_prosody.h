#pragma once

#include <sapi/platform/speech_records.h>

namespace sapi {

// The rate, volume and pitch a fragment is spoken with, in the host's
// units: the fragment's adjustments on top of the site's settings.
struct FragmentProsody
{
    // The bounds of rate and pitch adjustments.
    static constexpr int kLowestAdjust = -10;
    static constexpr int kHighestAdjust = 10;
    // A fragment volume that leaves the site's volume in force.
    static constexpr int kSiteVolume = 100;

    // Rate: the fragment's adjustment plus the site rate; pitch: the
    // fragment's middle adjustment; both clamped to -10..10. Volume: the
    // site volume for a fragment volume of 100, else the fragment's.
    static FragmentProsody Of(const platform::SPVSTATE& state, int siteRate, int siteVolume);

    bool operator==(const FragmentProsody& other) const
    {
        return rate == other.rate && volume == other.volume && pitch == other.pitch;
    }
    bool operator!=(const FragmentProsody& other) const { return !(*this == other); }

    int rate;
    int volume;
    int pitch;
};

}
