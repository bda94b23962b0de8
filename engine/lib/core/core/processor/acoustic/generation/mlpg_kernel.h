#pragma once

// The parameter generation of one stream (maximum likelihood with the
// dynamic windows, then global variance), for one set of instructions:
// included by one source file per set, each compiled for its set, with
// `Lanes` the set's vector of doubles. Each lane generates one dimension of
// the stream, doing for it the arithmetic hts_engine's HTS_PStreamSet_create
// does, value for value and in the same order (the sources are compiled
// without contraction), so the parameters are the same doubles. What is
// faster: the statistics are read per state rather than copied per frame,
// the band of W'U^-1W is made once per dimension rather than twice, its
// structure (which coefficient goes where) is worked out once per stream,
// and several dimensions go at once. Everything here has internal linkage,
// so no function compiled for one set can stand in for another's.

#include <core/processor/acoustic/generation/generation_stream.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tts { namespace engine { namespace generation {

namespace {

template <class Lanes>
constexpr std::size_t kLaneCount = sizeof(Lanes) / sizeof(double);

template <class Lanes>
Lanes broadcast(double x)
{
    Lanes lanes;
    for (std::size_t i = 0; i < kLaneCount<Lanes>; ++i)
        lanes[i] = x;
    return lanes;
}

// hts_engine's inverse of a variance: zero for huge ones, huge for tiny ones.
inline double inverseVariance(double x)
{
    constexpr double kInfinity = 1.0e+38;
    constexpr double kLarge = 1.0e+19;
    constexpr double kSmall = 1.0e-19;
    if (x >= kLarge || x <= -kLarge)
        return 0.0;
    if (x <= kSmall && x >= 0)
        return kInfinity;
    if (x >= -kSmall && x < 0)
        return -kInfinity;
    return 1.0 / x;
}

// The lanes' buffers come from the standard allocator, which gives a type
// whatever alignment the compiler asks for it: gcc keeps the lowered
// alignment of the lane types, clang gives a vector type its whole width
// again once it is a template argument, more than the engine's allocators
// promise.
template <class Lanes>
using LaneBuffer = std::vector<Lanes>;

template <class Lanes>
class StreamGenerator
{
public:
    static constexpr std::size_t kLanes = kLaneCount<Lanes>;

    explicit StreamGenerator(const GenerationStream& stream)
        : m_s(stream)
        , m_means(stream.stateCount * stream.windowCount)
        , m_inverseVariances(stream.stateCount * stream.windowCount)
        , m_band(stream.length * stream.width)
        , m_factors(stream.length * stream.width)
        , m_wum(stream.length)
        , m_g(stream.length)
        , m_parameters(stream.length)
    {
    }

    void generate()
    {
        for (std::size_t first = 0; first < m_s.vectorLength; first += kLanes)
        {
            loadStates(first);
            makeBand();
            solve();
            if (m_s.gvLength > 0)
                applyGlobalVariance(first);
            store(first);
        }
    }

private:
    // The dimension of lane i of the block from `first`; lanes past the
    // last dimension repeat it and are not stored.
    std::size_t dimension(std::size_t first, std::size_t lane) const
    {
        return std::min(first + lane, m_s.vectorLength - 1);
    }

    Lanes gather(const double* values, std::size_t first) const
    {
        Lanes lanes;
        for (std::size_t i = 0; i < kLanes; ++i)
            lanes[i] = values[dimension(first, i)];
        return lanes;
    }

    void loadStates(std::size_t first)
    {
        const std::size_t n = m_s.vectorLength;
        for (std::size_t state = 0; state < m_s.stateCount; ++state)
            for (std::size_t window = 0; window < m_s.windowCount; ++window)
            {
                const std::size_t at = state * m_s.windowCount + window;
                m_means[at] = gather(m_s.means[state] + window * n, first);
                Lanes inverse = gather(m_s.variances[state] + window * n, first);
                for (std::size_t i = 0; i < kLanes; ++i)
                    inverse[i] = inverseVariance(inverse[i]);
                m_inverseVariances[at] = inverse;
            }
    }

    // W'U^-1W (its band) and W'U^-1M, row by row (HTS_PStream_calc_wuw_and_wum).
    void makeBand()
    {
        const std::size_t length = m_s.length;
        const std::size_t width = m_s.width;
        const Lanes zero = broadcast<Lanes>(0.0);
        for (std::size_t t = 0; t < length; ++t)
        {
            Lanes wum = zero;
            Lanes* band = &m_band[t * width];
            std::fill(band, band + width, zero);
            for (const WindowReach& reach : m_s.reaches)
            {
                const std::ptrdiff_t frame = static_cast<std::ptrdiff_t>(t) + reach.shift;
                if (frame < 0 || frame >= static_cast<std::ptrdiff_t>(length))
                    continue;
                const std::size_t state = m_s.frameStates[frame];
                const std::size_t at = state * m_s.windowCount + reach.window;
                const Lanes inverse =
                    (m_s.zeroedWindows[frame] >> reach.window) & 1u ? zero : m_inverseVariances[at];
                const Lanes wu = broadcast<Lanes>(reach.weight) * inverse;
                wum = wum + wu * m_means[at];
                for (std::size_t b = reach.firstBand; b < reach.firstBand + reach.bandCount; ++b)
                {
                    const BandCoefficient& coefficient = m_s.bands[b];
                    if (t + coefficient.column < length)
                        band[coefficient.column] = band[coefficient.column] + wu * broadcast<Lanes>(coefficient.coefficient);
                }
            }
            m_wum[t] = wum;
        }
    }

    // The maximum-likelihood parameters: the band factorised as L D L', then
    // forward and backward substitution (HTS_PStream_ldl_factorization,
    // _forward_substitution, _backward_substitution).
    void solve()
    {
        const std::size_t length = m_s.length;
        const std::size_t width = m_s.width;
        std::copy(m_band.begin(), m_band.end(), m_factors.begin());
        Lanes* f = m_factors.data();
        for (std::size_t t = 0; t < length; ++t)
        {
            Lanes* row = f + t * width;
            for (std::size_t i = 1; i < width && t >= i; ++i)
            {
                const Lanes* above = f + (t - i) * width;
                row[0] = row[0] - above[i] * above[i] * above[0];
            }
            for (std::size_t i = 1; i < width; ++i)
            {
                for (std::size_t j = 1; i + j < width && t >= j; ++j)
                {
                    const Lanes* above = f + (t - j) * width;
                    row[i] = row[i] - above[j] * above[i + j] * above[0];
                }
                row[i] = row[i] / row[0];
            }
        }
        for (std::size_t t = 0; t < length; ++t)
        {
            Lanes g = m_wum[t];
            for (std::size_t i = 1; i < width && t >= i; ++i)
                g = g - f[(t - i) * width + i] * m_g[t - i];
            m_g[t] = g;
        }
        for (std::size_t rev = 0; rev < length; ++rev)
        {
            const std::size_t t = length - 1 - rev;
            const Lanes* row = f + t * width;
            Lanes c = m_g[t] / row[0];
            for (std::size_t i = 1; i < width && t + i < length; ++i)
                c = c - row[i] * m_parameters[t + i];
            m_parameters[t] = c;
        }
    }

    // The mean and the variance of the parameters over the frames the
    // global variance covers (HTS_PStream_calc_gv).
    void measureVariance(Lanes& mean, Lanes& variance) const
    {
        const Lanes count = broadcast<Lanes>(static_cast<double>(m_s.gvLength));
        mean = broadcast<Lanes>(0.0);
        for (std::size_t t = 0; t < m_s.length; ++t)
            if (m_s.gvSwitch[t])
                mean = mean + m_parameters[t];
        mean = mean / count;
        variance = broadcast<Lanes>(0.0);
        for (std::size_t t = 0; t < m_s.length; ++t)
            if (m_s.gvSwitch[t])
                variance = variance + (m_parameters[t] - mean) * (m_parameters[t] - mean);
        variance = variance / count;
    }

    // The parameters scaled to the global variance's mean, then a few steps
    // of gradient ascent on both likelihoods (HTS_PStream_gv_parmgen).
    void applyGlobalVariance(std::size_t first)
    {
        constexpr int kIterations = 5;
        const Lanes gvMean = gather(m_s.gvMean.data(), first);
        const Lanes gvVariance = gather(m_s.gvVariance, first);
        Lanes mean;
        Lanes variance;
        measureVariance(mean, variance);
        Lanes ratio = gvMean / variance;
        for (std::size_t i = 0; i < kLanes; ++i)
            ratio[i] = std::sqrt(ratio[i]);
        for (std::size_t t = 0; t < m_s.length; ++t)
            if (m_s.gvSwitch[t])
                m_parameters[t] = ratio * (m_parameters[t] - mean) + mean;

        Lanes step = broadcast<Lanes>(0.1);
        Lanes previous = broadcast<Lanes>(0.0);
        for (int iteration = 1; iteration <= kIterations; ++iteration)
        {
            const Lanes objective = takeDerivative(gvMean, gvVariance);
            if (iteration > 1)
            {
                step = objective > previous ? step * broadcast<Lanes>(0.5) : step;
                step = objective < previous ? step * broadcast<Lanes>(1.2) : step;
            }
            for (std::size_t t = 0; t < m_s.length; ++t)
                if (m_s.gvSwitch[t])
                    m_parameters[t] = m_parameters[t] + step * m_g[t];
            previous = objective;
        }
    }

    // The gradient of the objective into m_g; returns the objective,
    // negated (HTS_PStream_calc_derivative).
    Lanes takeDerivative(Lanes gvMean, Lanes gvVariance)
    {
        const std::size_t length = m_s.length;
        const std::size_t width = m_s.width;
        const double w = 1.0 / static_cast<double>(m_s.windowCount * length);
        Lanes mean;
        Lanes variance;
        measureVariance(mean, variance);
        const Lanes gvObjective =
            broadcast<Lanes>(-0.5) * variance * gvVariance * (variance - broadcast<Lanes>(2.0) * gvMean);
        const Lanes dv = broadcast<Lanes>(-2.0) * gvVariance * (variance - gvMean) /
                         broadcast<Lanes>(static_cast<double>(length));
        const Lanes lw = broadcast<Lanes>(w);
        const Lanes negativeW = broadcast<Lanes>(-w);
        const Lanes half = broadcast<Lanes>(0.5);
        const Lanes one = broadcast<Lanes>(1.0);
        const Lanes two = broadcast<Lanes>(2.0);
        const Lanes curvature = broadcast<Lanes>(2.0 / static_cast<double>(length * length));
        const Lanes spread = broadcast<Lanes>(static_cast<double>(length - 1)) * gvVariance * (variance - gvMean);
        const Lanes* band = m_band.data();
        Lanes hmmObjective = broadcast<Lanes>(0.0);
        for (std::size_t t = 0; t < length; ++t)
        {
            const Lanes c = m_parameters[t];
            Lanes g = band[t * width] * c;
            for (std::size_t i = 1; i < width; ++i)
            {
                if (t + i < length)
                    g = g + band[t * width + i] * m_parameters[t + i];
                if (t + 1 > i)
                    g = g + band[(t - i) * width + i] * m_parameters[t - i];
            }
            hmmObjective = hmmObjective + lw * c * (m_wum[t] - half * g);
            const Lanes h =
                negativeW * band[t * width] - curvature * (spread + two * gvVariance * (c - mean) * (c - mean));
            if (m_s.gvSwitch[t])
                m_g[t] = one / h * (lw * (-g + m_wum[t]) + dv * (c - mean));
            else
                m_g[t] = one / h * (lw * (-g + m_wum[t]));
        }
        return -(hmmObjective + gvObjective);
    }

    void store(std::size_t first)
    {
        const std::size_t lanes = std::min(kLanes, m_s.vectorLength - first);
        for (std::size_t t = 0; t < m_s.length; ++t)
            for (std::size_t i = 0; i < lanes; ++i)
                m_s.parameters[t][first + i] = m_parameters[t][i];
    }

    const GenerationStream& m_s;
    LaneBuffer<Lanes> m_means;
    LaneBuffer<Lanes> m_inverseVariances;
    // W'U^-1W, `width` columns a row, and its L D L' factors.
    LaneBuffer<Lanes> m_band;
    LaneBuffer<Lanes> m_factors;
    LaneBuffer<Lanes> m_wum;
    LaneBuffer<Lanes> m_g;
    LaneBuffer<Lanes> m_parameters;
};

template <class Lanes>
void generateStreamWith(const GenerationStream& stream)
{
    if (stream.length == 0)
        return;
    StreamGenerator<Lanes>(stream).generate();
}

}

} } }
