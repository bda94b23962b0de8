#pragma once

#include <core/processor/acoustic/vocoder/doubles.h>

#include <cstddef>

namespace tts { namespace engine { namespace vocoder {

// The MLSA filter coefficients of the mel-cepstrum `melCepstrum` (order + 1
// values, all-pass constant `alpha`), as hts_engine computes them.
void melCepstrumToFilter(const double* melCepstrum, double* filter, std::size_t order, double alpha);

// hts_engine's postfilter of mel-cepstra: it sharpens the formants by
// `beta` and keeps the frame's energy. A beta of 0 leaves them as they are.
class MelCepstrumPostfilter
{
public:
    MelCepstrumPostfilter(AllocatorBase& allocator, std::size_t order, double alpha, double beta);

    void apply(double* melCepstrum);

private:
    // The energy of the impulse response of filter coefficients `filter`.
    double energy(const double* filter);

    std::size_t m_order;
    double m_alpha;
    double m_beta;
    Doubles m_filter;
    Doubles m_cepstrum;
    Doubles m_warped;
    Doubles m_warpBuffer;
    Doubles m_response;
};

} } }
