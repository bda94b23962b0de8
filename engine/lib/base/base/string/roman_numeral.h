#pragma once

#include <string_view>

namespace tts { namespace engine {

// The value (1 to 3999) of a well-formed Roman numeral written in upper
// case: each place, thousands first, written as the numeral system writes
// it (XIX, IV, MCMXC; not IIII, VX or IC). 0 when the text is none.
unsigned romanNumeralValue(std::string_view text);

} }
