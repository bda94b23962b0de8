// Compiled with AVX-512F enabled (see the library's CMakeLists.txt); called
// only on processors that have it.
#if defined(__x86_64__) || defined(__i386__)

#include <core/processor/acoustic/generation/mlpg.h>

#include <core/processor/acoustic/generation/mlpg_kernel.h>

namespace tts { namespace engine { namespace generation {

namespace {

// Eight lanes in one 512-bit register, aligned as a double (a typedef: clang
// lowers the alignment of a vector type only there).
typedef double Avx512Lanes __attribute__((vector_size(8 * sizeof(double)), aligned(sizeof(double))));

}

void generateStreamAvx512(const GenerationStream& stream)
{
    generateStreamWith<Avx512Lanes>(stream);
}

} } }

#endif
