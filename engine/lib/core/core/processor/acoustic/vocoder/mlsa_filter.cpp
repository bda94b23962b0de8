/*
 * Builds an MLSA filter. It picks the frame function for the given instruction set and fills the
 * MlsaState that each call of that function gets, which points into the delay buffer the filter
 * owns.
 */
#include <core/processor/acoustic/vocoder/mlsa_filter.h>

namespace tts { namespace engine { namespace vocoder {

namespace {

MlsaFrameFunction frameFunction(InstructionSet set)
{
#if defined(__x86_64__) || defined(__i386__)
    // Outside x86 every set falls through to the portable function.
    switch (set)
    {
    case InstructionSet::Avx2Fma:
        return filterFrameAvx2Fma;
    case InstructionSet::Avx512:
        return filterFrameAvx512;
    case InstructionSet::Portable:
        break;
    }
#endif
    return filterFramePortable;
}

}

const double kPadeCoefficients[MlsaState::kPadeOrder + 1] = {1.00000000000, 0.49993910000, 0.11070980000,
                                                             0.01369984000, 0.00095648530, 0.00003041721};

// The delays get (order + 3) values for each of MlsaState::kLanes lanes, all zero, so the first
// frame starts from silence.
MlsaFilter::MlsaFilter(AllocatorBase& allocator, std::size_t order, double alpha, InstructionSet set)
    : m_stageDelays((order + 3) * MlsaState::kLanes, 0.0, StlAllocator<double>(allocator))
    , m_function(frameFunction(set))
{
    m_state.order = order;
    m_state.alpha = alpha;
    m_state.alphaComplement = 1 - alpha * alpha;
    // The state keeps a raw pointer into m_stageDelays, so a copy's state would still point at the
    // original's buffer.
    m_state.stageDelays = m_stageDelays.data();
}

} } }
