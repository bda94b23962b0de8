/*
 * Converts between mel-cepstra and MLSA filter coefficients and holds the postfilter. apply turns
 * a mel-cepstrum into coefficients, scales the higher ones by 1 + beta and then moves coefficient
 * 0 so the energy is what it was. It measures energy by unwarping to a linear cepstrum and summing
 * the squares of the impulse response. The constructor sizes every buffer once, and each call
 * reuses them.
 */
#include <core/processor/acoustic/vocoder/mel_cepstrum.h>

#include <algorithm>
#include <cmath>

namespace tts { namespace engine { namespace vocoder {

namespace {

// The length of the impulse response whose energy the postfilter keeps.
constexpr std::size_t kResponseLength = 576;

// The inverse of melCepstrumToFilter, c[i] = b[i] + alpha b[i+1], run from the top: with alpha
// 0.5, b = {1, 2} gives c = {2, 2}.
void filterToMelCepstrum(const double* filter, double* melCepstrum, std::size_t order, double alpha)
{
    double previous = filter[order];
    melCepstrum[order] = previous;
    for (std::size_t i = order; i-- > 0;)
    {
        const double value = filter[i] + alpha * previous;
        previous = filter[i];
        melCepstrum[i] = value;
    }
}

// Frequency warping of cepstrum `in` (order `inOrder`) into `out` (order
// `outOrder`) by all-pass constant `alpha`; `buffer` holds 2 (outOrder + 1).
void warp(const double* in, std::size_t inOrder, double* out, std::size_t outOrder, double alpha, double* buffer)
{
    const double beta = 1 - alpha * alpha;
    double* previous = buffer;
    // previous and g split the buffer into halves of outOrder + 1 values each.
    double* g = buffer + outOrder + 1;
    std::fill(g, g + outOrder + 1, 0.0);
    for (std::size_t k = inOrder + 1; k-- > 0;)
    {
        // Each g[j] is saved into previous[j] before it is overwritten, so the terms that follow
        // use the value from the last input coefficient.
        g[0] = in[k] + alpha * (previous[0] = g[0]);
        if (outOrder >= 1)
            g[1] = beta * previous[0] + alpha * (previous[1] = g[1]);
        for (std::size_t j = 2; j <= outOrder; ++j)
            g[j] = previous[j - 1] + alpha * ((previous[j] = g[j]) - g[j - 1]);
    }
    std::copy(g, g + outOrder + 1, out);
}

// The minimum-phase impulse response of cepstrum `cepstrum` (`count` values).
void impulseResponse(const double* cepstrum, std::size_t count, double* response)
{
    // h[n] is the sum over k of k c[k] h[n-k], divided by n: c = {0, 1, 0, ...} gives h = 1, 1,
    // 0.5.
    response[0] = std::exp(cepstrum[0]);
    for (std::size_t n = 1; n < count; ++n)
    {
        double sum = 0;
        for (std::size_t k = 1; k <= n; ++k)
            sum += k * cepstrum[k] * response[n - k];
        response[n] = sum / n;
    }
}

}

void melCepstrumToFilter(const double* melCepstrum, double* filter, std::size_t order, double alpha)
{
    // With alpha 0, b[i] = c[i] - alpha b[i+1] is a plain copy.
    if (alpha == 0.0)
    {
        std::copy(melCepstrum, melCepstrum + order + 1, filter);
        return;
    }
    filter[order] = melCepstrum[order];
    // Running down from the top means filter[i + 1] is already final when filter[i] uses it.
    for (std::size_t i = order; i-- > 0;)
        filter[i] = melCepstrum[i] - alpha * filter[i + 1];
}

MelCepstrumPostfilter::MelCepstrumPostfilter(AllocatorBase& allocator, std::size_t order, double alpha, double beta)
    : m_order(order)
    , m_alpha(alpha)
    , m_beta(beta)
    , m_filter(StlAllocator<double>(allocator))
    , m_cepstrum(StlAllocator<double>(allocator))
    , m_warped(StlAllocator<double>(allocator))
    , m_warpBuffer(StlAllocator<double>(allocator))
    , m_response(StlAllocator<double>(allocator))
{
    // The buffers stay empty here, and apply then leaves the mel-cepstrum untouched; apply reads
    // coefficient 2, so it needs an order above 1.
    if (beta <= 0.0 || order <= 1)
        return;
    m_filter.resize(order + 1);
    m_cepstrum.resize(order + 1);
    m_warped.resize(kResponseLength);
    m_warpBuffer.resize(2 * kResponseLength);
    m_response.resize(kResponseLength);
}

void MelCepstrumPostfilter::apply(double* melCepstrum)
{
    if (m_filter.empty())
        return;
    melCepstrumToFilter(melCepstrum, m_filter.data(), m_order, m_alpha);
    const double before = energy(m_filter.data());
    // This runs before the scaling loop, so it uses coefficient 2 unscaled.
    m_filter[1] -= m_beta * m_alpha * m_filter[2];
    for (std::size_t k = 2; k <= m_order; ++k)
        m_filter[k] *= (1.0 + m_beta);
    const double after = energy(m_filter.data());
    // The response scales with exp of coefficient 0, so adding half the log of the ratio brings
    // the energy back to before: if after is 4 times before, coefficient 0 drops by ln 4 / 2,
    // about 0.693.
    m_filter[0] += std::log(before / after) / 2;
    filterToMelCepstrum(m_filter.data(), melCepstrum, m_order, m_alpha);
}

double MelCepstrumPostfilter::energy(const double* filter)
{
    filterToMelCepstrum(filter, m_cepstrum.data(), m_order, m_alpha);
    // Warping with -alpha turns the mel-cepstrum into kResponseLength linear cepstral values,
    // which is the input impulseResponse takes.
    warp(m_cepstrum.data(), m_order, m_warped.data(), kResponseLength - 1, -m_alpha, m_warpBuffer.data());
    impulseResponse(m_warped.data(), kResponseLength, m_response.data());
    double sum = 0.0;
    for (double value : m_response)
        sum += value * value;
    return sum;
}

} } }
