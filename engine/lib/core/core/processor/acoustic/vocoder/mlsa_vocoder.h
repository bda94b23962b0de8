#pragma once

#include <core/processor/acoustic/vocoder/excitation.h>
#include <core/processor/acoustic/vocoder/instruction_set.h>
#include <core/processor/acoustic/vocoder/mel_cepstrum.h>
#include <core/processor/acoustic/vocoder/mlsa_filter.h>

#include <cstddef>

namespace tts { namespace engine { namespace vocoder {

// What the synthesiser's condition and voice tell the vocoder.
struct VocoderSettings
{
    std::size_t order;              // of the mel-cepstra
    std::size_t samplingFrequency;  // hertz
    std::size_t framePeriod;        // samples
    double alpha;                   // all-pass constant
    double beta;                    // postfilter
    double volume;                  // factor
};

// hts_engine 1.10's vocoder for mel-cepstra (gamma 0) without a low-pass
// filter stream, with its arithmetic: pulse/noise excitation, MLSA filter
// with coefficients moving linearly from frame to frame. Frames go in in
// order, from the first of a chunk.
class MlsaVocoder
{
public:
    // The log F0 of an unvoiced frame.
    static constexpr double kUnvoiced = -1.0e+10;

    MlsaVocoder(AllocatorBase& allocator, const VocoderSettings& settings, InstructionSet set);

    // The framePeriod samples of a frame of log F0 `logF0` and mel-cepstrum
    // `melCepstrum` (order + 1 values).
    void synthesiseFrame(double logF0, const double* melCepstrum, double* samples);

private:
    // The pitch period in samples of a log F0 (0 when unvoiced).
    double pitchPeriod(double logF0) const;

    VocoderSettings m_settings;
    bool m_first = true;
    PulseNoiseExcitation m_excitation;
    MelCepstrumPostfilter m_postfilter;
    MlsaFilter m_filter;
    Doubles m_melCepstrum;
    Doubles m_filterNow;
    Doubles m_filterNext;
    Doubles m_filterStep;
};

} } }
