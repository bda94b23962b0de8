#include <core/processor/acoustic/vocoder/mlsa_kernel.h>

#include <cstring>

namespace tts { namespace engine { namespace vocoder {

namespace {

// Pairs of lanes in the compiler's generic vectors, which it maps onto the
// baseline vectors of the target (SSE2, NEON). Three pairs hold the five
// stages. No multiply-add is fused (the vocoder's sources are compiled
// without contraction), so the arithmetic is hts_engine's.
struct PortableLanes
{
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));
    static constexpr std::size_t kPairs = 3;
    static_assert(kPairs * 2 >= MlsaState::kPadeOrder && kPairs * 2 <= MlsaState::kLanes, "lanes of the stages");

    Pair pairs[kPairs];

    static PortableLanes broadcast(double x)
    {
        const Pair pair = {x, x};
        return {{pair, pair, pair}};
    }
    static PortableLanes load(const double* p)
    {
        PortableLanes r;
        std::memcpy(r.pairs, p, sizeof r.pairs);
        return r;
    }
    void store(double* p) const { std::memcpy(p, pairs, sizeof pairs); }
    friend PortableLanes operator-(const PortableLanes& x, const PortableLanes& y)
    {
        return {{x.pairs[0] - y.pairs[0], x.pairs[1] - y.pairs[1], x.pairs[2] - y.pairs[2]}};
    }
    friend PortableLanes operator+(const PortableLanes& x, const PortableLanes& y)
    {
        return {{x.pairs[0] + y.pairs[0], x.pairs[1] + y.pairs[1], x.pairs[2] + y.pairs[2]}};
    }
    friend PortableLanes operator*(const PortableLanes& x, const PortableLanes& y)
    {
        return {{x.pairs[0] * y.pairs[0], x.pairs[1] * y.pairs[1], x.pairs[2] * y.pairs[2]}};
    }
    // x * y + z, rounded twice.
    static PortableLanes multiplyAdd(const PortableLanes& x, const PortableLanes& y, const PortableLanes& z)
    {
        return x * y + z;
    }
};

}

void filterFramePortable(MlsaState& state, double* samples, std::size_t count, double* filter, const double* step,
                         double volume)
{
    filterFrameWith<PortableLanes>(state, samples, count, filter, step, volume);
}

} } }
