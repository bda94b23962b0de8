// Compiled with AVX2 and FMA enabled (see the library's CMakeLists.txt);
// called only on processors that have them.
#if defined(__x86_64__) || defined(__i386__)

#include <core/processor/acoustic/vocoder/mlsa_kernel.h>

#include <immintrin.h>

namespace tts { namespace engine { namespace vocoder {

namespace {

// Eight lanes in two 256-bit registers; multiply-adds fused.
struct Avx2Lanes
{
    // Lanes 0 to 3 of the eight, at p; high holds lanes 4 to 7, at p + 4.
    __m256d low;
    __m256d high;

    static Avx2Lanes broadcast(double x) { return {_mm256_set1_pd(x), _mm256_set1_pd(x)}; }
    // The loads are unaligned, so p needs no particular alignment, but eight consecutive doubles
    // must be readable from it.
    static Avx2Lanes load(const double* p) { return {_mm256_loadu_pd(p), _mm256_loadu_pd(p + 4)}; }
    void store(double* p) const
    {
        _mm256_storeu_pd(p, low);
        _mm256_storeu_pd(p + 4, high);
    }
    friend Avx2Lanes operator-(Avx2Lanes x, Avx2Lanes y)
    {
        return {_mm256_sub_pd(x.low, y.low), _mm256_sub_pd(x.high, y.high)};
    }
    friend Avx2Lanes operator*(Avx2Lanes x, Avx2Lanes y)
    {
        return {_mm256_mul_pd(x.low, y.low), _mm256_mul_pd(x.high, y.high)};
    }
    static Avx2Lanes multiplyAdd(Avx2Lanes x, Avx2Lanes y, Avx2Lanes z)
    {
        // Each lane computes x * y + z with one rounding, so results can differ in the last bit
        // from the portable lanes, which round twice.
        return {_mm256_fmadd_pd(x.low, y.low, z.low), _mm256_fmadd_pd(x.high, y.high, z.high)};
    }
};

}

void filterFrameAvx2Fma(MlsaState& state, double* samples, std::size_t count, double* filter, const double* step,
                        double volume)
{
    // The shared kernel is instantiated here, so its copy is compiled with AVX2 and FMA.
    filterFrameWith<Avx2Lanes>(state, samples, count, filter, step, volume);
}

} } }

#endif
