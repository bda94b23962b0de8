#pragma once

#include <cstddef>

namespace tts { namespace engine { namespace vocoder {

// The state of hts_engine's MLSA filter (Padé order 5) between samples.
// The second of its two parts is a cascade of five FIR stages that each
// take the previous sample's output of the stage before: they are
// independent within a sample, so their delays are stored side by side, one
// lane per stage, and run together.
//
// Plain data only: the filter's per-instruction-set sources use it, and they
// must compile no function that a source for another set might share.
struct MlsaState
{
    static constexpr std::size_t kPadeOrder = 5;
    // Lanes of one delay of the second part: a whole vector register.
    static constexpr std::size_t kLanes = 8;

    std::size_t order = 0;
    double alpha = 0.0;
    double alphaComplement = 1.0;  // 1 - alpha^2
    // The first part: its delays and its outputs.
    double firstDelays[kPadeOrder + 1] = {};
    double firstOutputs[kPadeOrder + 1] = {};
    // The second part: delay i of stage s at stageDelays[i * kLanes + s], i
    // from 1 to order + 1 (rows 0 to order + 2 exist: one beyond the last is
    // read), and its outputs: 0 the part's, s + 1 stage s's (lanes
    // 0 to kLanes - 1 are the stages' inputs, 1 to kLanes their outputs).
    // The lanes beyond the stages are computed with them from zeros.
    double* stageDelays = nullptr;
    double stageOutputs[kLanes + 1] = {};
};

// hts_engine's Padé approximant coefficients of order 5.
extern const double kPadeCoefficients[MlsaState::kPadeOrder + 1];

// Filters `count` excitation values in `samples` in place. Before each
// sample the excitation is scaled by exp(filter[0]) (unless it is 0); after
// it the sample is scaled by `volume` and `filter` (order + 1
// coefficients) moves on by `step`.
using MlsaFrameFunction = void (*)(MlsaState& state, double* samples, std::size_t count, double* filter,
                                   const double* step, double volume);

void filterFramePortable(MlsaState& state, double* samples, std::size_t count, double* filter, const double* step,
                         double volume);
// Only in x86 builds:
void filterFrameAvx2Fma(MlsaState& state, double* samples, std::size_t count, double* filter, const double* step,
                        double volume);
void filterFrameAvx512(MlsaState& state, double* samples, std::size_t count, double* filter, const double* step,
                       double volume);

} } }
