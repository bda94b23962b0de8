// Compiled with AVX-512F enabled (see the library's CMakeLists.txt); called
// only on processors that have it.
#if defined(__x86_64__) || defined(__i386__)

#include <core/processor/acoustic/vocoder/mlsa_kernel.h>

#include <immintrin.h>

namespace tts { namespace engine { namespace vocoder {

namespace {

// Eight lanes in one 512-bit register; multiply-adds fused.
struct Avx512Lanes
{
    __m512d v;

    static Avx512Lanes broadcast(double x) { return {_mm512_set1_pd(x)}; }
    static Avx512Lanes load(const double* p) { return {_mm512_loadu_pd(p)}; }
    void store(double* p) const { _mm512_storeu_pd(p, v); }
    friend Avx512Lanes operator-(const Avx512Lanes& x, const Avx512Lanes& y) { return {_mm512_sub_pd(x.v, y.v)}; }
    friend Avx512Lanes operator*(const Avx512Lanes& x, const Avx512Lanes& y) { return {_mm512_mul_pd(x.v, y.v)}; }
    static Avx512Lanes multiplyAdd(const Avx512Lanes& x, const Avx512Lanes& y, const Avx512Lanes& z)
    {
        return {_mm512_fmadd_pd(x.v, y.v, z.v)};
    }
};

}

void filterFrameAvx512(MlsaState& state, double* samples, std::size_t count, double* filter, const double* step,
                       double volume)
{
    filterFrameWith<Avx512Lanes>(state, samples, count, filter, step, volume);
}

} } }

#endif
