#pragma once

#include <cstdint>

namespace tts { namespace engine { namespace labToSpeech {

// A sample of the synthesiser's output as a signed 16-bit sample: values
// beyond the range are clamped to its ends, others truncated towards zero
// (40000.7 gives 32767, -12.9 gives -12), and a NaN is silence (0).
std::int16_t toSpeechSample(double value);

} } }
