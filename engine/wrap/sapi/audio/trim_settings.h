#pragma once

#include <cstddef>
#include <string>

namespace sapi { namespace audio {

// How the silence at both ends of a speech chunk is cut off, for one
// language: a fixed length at each end (scaled with the speed), then every
// sample not louder than the level.
struct TrimSettings
{
    unsigned leftTrim = 0;    // milliseconds
    unsigned rightTrim = 0;   // milliseconds
    unsigned level = 300;     // silence threshold on the absolute sample value
    float slowScale = 1.0f;   // factor for the fixed trims below speed 1
    float fastScale = 1.0f;   // factor for the fixed trims above speed 1
    float speedFactor = 1.0f; // set before each text
    unsigned frequency = 44100;  // Hz, set before each text

    // Takes an option value "left;right;slow;fast;level": integers in C
    // notation, the scales in hundredths. An empty or missing field keeps
    // the trim or level it stands for and makes a scale 1.0.
    void Parse(const std::string& value);

    // "scale: <slow>, <fast>; trim: <left>, <right>; level: <level>; freq: <frequency>"
    std::wstring Describe() const;

    // The fixed trims in milliseconds at the current speed.
    unsigned EffectiveLeftTrim() const;
    unsigned EffectiveRightTrim() const;

    // The fixed trims in samples at the current frequency.
    std::size_t LeftTrimSamples() const;
    std::size_t RightTrimSamples() const;

private:
    unsigned EffectiveTrim(unsigned trim) const;
    std::size_t TrimSamples(unsigned effectiveTrim) const;
};

} }
