#pragma once

#include <core/processor/acoustic/vocoder/instruction_set.h>
#include <core/processor/acoustic/vocoder/mel_cepstrum.h>
#include <core/processor/acoustic/vocoder/mlsa_state.h>

#include <cstddef>

namespace tts { namespace engine { namespace vocoder {

// hts_engine's MLSA filter for one chunk, run with the instructions of
// `set` (which the processor must have).
class MlsaFilter
{
public:
    MlsaFilter(AllocatorBase& allocator, std::size_t order, double alpha, InstructionSet set);

    MlsaFilter(const MlsaFilter&) = delete;
    MlsaFilter& operator=(const MlsaFilter&) = delete;

    // See MlsaFrameFunction.
    void filterFrame(double* samples, std::size_t count, double* filter, const double* step, double volume)
    {
        m_function(m_state, samples, count, filter, step, volume);
    }

private:
    Doubles m_stageDelays;
    MlsaState m_state;
    MlsaFrameFunction m_function;
};

} } }
