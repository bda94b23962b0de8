#pragma once

#include <sapi/platform/types.h>

#include <string>

namespace veltra {

// --rate and --pitch in the host's units, for speech through the engine
// object. The voice maps a host rate r of -10..10 to the speed factor
// 1 + r/20 below 1 and 1 + r/5 above it, and a host pitch p of -10..10 to
// p/1.5 semitones; these are the inverse maps, rounded to the nearest whole
// host unit and clamped to -10..10. An empty text (the option not given)
// is 0, the voice's default.

// A speed factor (already checked to be a number).
sapi::platform::LONG hostRate(const std::string& factor);

// Semitones (already checked to be a number).
sapi::platform::LONG hostPitch(const std::string& semitones);

}
