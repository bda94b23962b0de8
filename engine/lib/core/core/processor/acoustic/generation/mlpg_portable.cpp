#include <core/processor/acoustic/generation/mlpg.h>

#include <core/processor/acoustic/generation/mlpg_kernel.h>

namespace tts { namespace engine { namespace generation {

namespace {

// Two lanes in the compiler's generic vector, which it maps onto the
// baseline vectors of the target (SSE2, NEON). Aligned as a double, so the
// buffers of the engine's allocators hold them (a typedef: clang lowers the
// alignment of a vector type only there).
typedef double PortableLanes __attribute__((vector_size(2 * sizeof(double)), aligned(sizeof(double))));

}

void generateStreamPortable(const GenerationStream& stream)
{
    generateStreamWith<PortableLanes>(stream);
}

StreamFunction streamFunction(vocoder::InstructionSet set)
{
#if defined(__x86_64__) || defined(__i386__)
    switch (set)
    {
    case vocoder::InstructionSet::Avx2Fma:
        return generateStreamAvx2;
    case vocoder::InstructionSet::Avx512:
        return generateStreamAvx512;
    case vocoder::InstructionSet::Portable:
        break;
    }
#endif
    return generateStreamPortable;
}

} } }
