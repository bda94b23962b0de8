#pragma once

// The MLSA filter's work per sample, for one set of instructions: included
// by one source file per set, each compiled for its set, with `Lanes` the
// set's vector of MlsaState::kLanes doubles. Everything here has internal
// linkage, so no function compiled for one set can stand in for another's.

#include <core/processor/acoustic/vocoder/mlsa_state.h>

#include <cmath>

namespace tts { namespace engine { namespace vocoder {

namespace {

// The first part of the filter: kPadeOrder one-delay stages.
inline double filterFirstPart(MlsaState& s, double x, double b1)
{
    double out = 0.0;
    for (std::size_t i = MlsaState::kPadeOrder; i >= 1; --i)
    {
        s.firstDelays[i] = s.alphaComplement * s.firstOutputs[i - 1] + s.alpha * s.firstDelays[i];
        s.firstOutputs[i] = s.firstDelays[i] * b1;
        const double v = s.firstOutputs[i] * kPadeCoefficients[i];
        x += (i & 1) ? v : -v;
        out += v;
    }
    s.firstOutputs[0] = x;
    return out + x;
}

// The second part: every stage's FIR filter at once (hts_engine's
// HTS_mlsafir, which also shifts the delays by one; the shift is done on the
// way), then the stages' outputs summed in hts_engine's order.
template <class Lanes>
double filterSecondPart(MlsaState& s, double x, const double* b)
{
    double* d = s.stageDelays;
    const std::size_t m = s.order;
    constexpr std::size_t kLanes = MlsaState::kLanes;
    const Lanes a = Lanes::broadcast(s.alpha);
    // Stage i - 1 filters the previous output of stage i - 2 (the first
    // stage, the previous output of the part).
    const Lanes input = Lanes::load(s.stageOutputs);
    Lanes previous = Lanes::multiplyAdd(Lanes::broadcast(s.alphaComplement), input, a * Lanes::load(d + kLanes));
    previous.store(d + kLanes);
    Lanes next = Lanes::load(d + 2 * kLanes);
    Lanes y = Lanes::broadcast(0.0);
    for (std::size_t i = 2; i <= m; ++i)
    {
        const Lanes current = next;
        next = Lanes::load(d + (i + 1) * kLanes);
        const Lanes updated = Lanes::multiplyAdd(a, next - previous, current);
        previous.store(d + i * kLanes);
        y = Lanes::multiplyAdd(updated, Lanes::broadcast(b[i]), y);
        previous = updated;
    }
    previous.store(d + (m + 1) * kLanes);

    y.store(s.stageOutputs + 1);
    double out = 0.0;
    for (std::size_t i = MlsaState::kPadeOrder; i >= 1; --i)
    {
        const double v = s.stageOutputs[i] * kPadeCoefficients[i];
        x += (i & 1) ? v : -v;
        out += v;
    }
    s.stageOutputs[0] = x;
    // The lanes beyond the stages filter nothing.
    for (std::size_t i = MlsaState::kPadeOrder; i <= kLanes; ++i)
        s.stageOutputs[i] = 0.0;
    return out + x;
}

template <class Lanes>
void filterFrameWith(MlsaState& s, double* samples, std::size_t count, double* filter, const double* step,
                     double volume)
{
    for (std::size_t j = 0; j < count; ++j)
    {
        double x = samples[j];
        if (x != 0.0)
            x *= std::exp(filter[0]);
        x = filterFirstPart(s, x, filter[1]);
        x = filterSecondPart<Lanes>(s, x, filter);
        samples[j] = x * volume;
        for (std::size_t i = 0; i <= s.order; ++i)
            filter[i] += step[i];
    }
}

}

} } }
