/*
 * Turns frames of log F0 and mel-cepstrum into framePeriod samples each. The pitch period drives
 * the pulse/noise excitation, and the MLSA filter shapes it with coefficients taken from the
 * postfiltered mel-cepstrum. The coefficients move linearly over each frame from the previous
 * frame's values (m_filterNow) to this frame's (m_filterNext), so frames must arrive in order. The
 * first frame seeds m_filterNow from its own spectrum as it is before the postfilter.
 */
#include <core/processor/acoustic/vocoder/mlsa_vocoder.h>

#include <algorithm>
#include <cmath>

namespace tts { namespace engine { namespace vocoder {

namespace {

// hts_engine's bounds of F0.
constexpr double kLowestF0 = 20.0;
constexpr double kHighestF0 = 20000.0;
// The bounds are checked in the log domain before any exp, e.g. a log F0 of 2.0 is below log(20)
// and gives rate / 20 samples.
constexpr double kLowestLogF0 = 2.9957322735539909934352235761425;   // log(20)
constexpr double kHighestLogF0 = 9.9034875525361280454891979401956;  // log(20000)

}

MlsaVocoder::MlsaVocoder(AllocatorBase& allocator, const VocoderSettings& settings, InstructionSet set)
    : m_settings(settings)
    , m_excitation(settings.framePeriod)
    , m_postfilter(allocator, settings.order, settings.alpha, settings.beta)
    , m_filter(allocator, settings.order, settings.alpha, set)
    , m_melCepstrum(settings.order + 1, 0.0, StlAllocator<double>(allocator))
    , m_filterNow(settings.order + 1, 0.0, StlAllocator<double>(allocator))
    , m_filterNext(settings.order + 1, 0.0, StlAllocator<double>(allocator))
    , m_filterStep(settings.order + 1, 0.0, StlAllocator<double>(allocator))
{
}

double MlsaVocoder::pitchPeriod(double logF0) const
{
    const auto rate = static_cast<double>(m_settings.samplingFrequency);
    // This is an exact comparison, so only the kUnvoiced value itself marks a frame unvoiced, and
    // its period of 0 is passed to the excitation.
    if (logF0 == kUnvoiced)
        return 0.0;
    if (logF0 <= kLowestLogF0)
        return rate / kLowestF0;
    if (logF0 >= kHighestLogF0)
        return rate / kHighestF0;
    // At 16000 Hz, a log F0 of log(200) gives 16000 / 200 = 80 samples per period.
    return rate / std::exp(logF0);
}

void MlsaVocoder::synthesiseFrame(double logF0, const double* melCepstrum, double* samples)
{
    const std::size_t order = m_settings.order;
    // The first frame starts from its own spectrum as it is before the postfilter.
    if (m_first)
    {
        melCepstrumToFilter(melCepstrum, m_filterNow.data(), order, m_settings.alpha);
        m_first = false;
    }
    std::copy(melCepstrum, melCepstrum + order + 1, m_melCepstrum.begin());
    m_postfilter.apply(m_melCepstrum.data());
    melCepstrumToFilter(m_melCepstrum.data(), m_filterNext.data(), order, m_settings.alpha);
    const auto framePeriod = static_cast<double>(m_settings.framePeriod);
    for (std::size_t i = 0; i <= order; ++i)
        m_filterStep[i] = (m_filterNext[i] - m_filterNow[i]) / framePeriod;

    m_excitation.synthesiseFrame(pitchPeriod(logF0), samples);
    m_filter.filterFrame(samples, m_settings.framePeriod, m_filterNow.data(), m_filterStep.data(), m_settings.volume);
    // The filter stepped m_filterNow in place, so it is overwritten with the exact targets to keep
    // rounding in the steps from adding up across frames.
    m_filterNow = m_filterNext;
}

} } }
