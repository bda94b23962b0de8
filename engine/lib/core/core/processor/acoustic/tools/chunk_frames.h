#pragma once

#include <core/processor/acoustic/vocoder/instruction_set.h>
#include <core/processor/acoustic/vocoder/mlsa_vocoder.h>

#include <cstddef>
#include <optional>

struct _HTS_Engine;

namespace tts { namespace engine {

class AllocatorBase;

namespace labToSpeech {

// The samples of the chunk whose parameters the synthesiser generated last,
// frame by frame, in order. Our vocoder makes them from the generated
// parameters when it covers the voice (mel-cepstra with gamma 0 and log F0,
// no low-pass filter stream); any other voice has the synthesiser's own
// sample generation make them all first.
class ChunkFrames
{
public:
    // After HTS_Engine_generate_parameter_sequence on `synthesiser`.
    ChunkFrames(AllocatorBase& allocator, _HTS_Engine& synthesiser, vocoder::InstructionSet set);

    // False when the synthesiser's own sample generation failed.
    bool isReady() const { return m_ready; }
    // True when our vocoder makes the samples.
    bool isVocoded() const { return m_vocoder.has_value(); }

    std::size_t frameCount() const { return m_frameCount; }
    std::size_t framePeriod() const { return m_framePeriod; }

    // The framePeriod samples of the next frame.
    void synthesiseFrame(double* samples);

private:
    _HTS_Engine& m_synthesiser;
    std::optional<vocoder::MlsaVocoder> m_vocoder;
    bool m_ready = true;
    bool m_logF0HasMsd = false;
    std::size_t m_frameCount = 0;
    std::size_t m_framePeriod = 0;
    std::size_t m_frame = 0;
    // Frames of the log F0 stream so far that have a value (voiced).
    std::size_t m_voicedFrame = 0;
};

} } }
