#include <core/processor/acoustic/vocoder/mlsa_kernel.h>

namespace tts { namespace engine { namespace vocoder {

namespace {

// Plain C++ lanes, which the compiler maps onto whatever vectors the
// baseline of the target has; no fused multiply-adds (the vocoder's
// sources are compiled without contraction), so the arithmetic is
// hts_engine's.
struct PortableLanes
{
    double v[MlsaState::kLanes];

    static PortableLanes broadcast(double x)
    {
        PortableLanes r;
        for (double& value : r.v)
            value = x;
        return r;
    }
    static PortableLanes load(const double* p)
    {
        PortableLanes r;
        for (std::size_t i = 0; i < MlsaState::kLanes; ++i)
            r.v[i] = p[i];
        return r;
    }
    void store(double* p) const
    {
        for (std::size_t i = 0; i < MlsaState::kLanes; ++i)
            p[i] = v[i];
    }
    friend PortableLanes operator-(const PortableLanes& x, const PortableLanes& y)
    {
        PortableLanes r;
        for (std::size_t i = 0; i < MlsaState::kLanes; ++i)
            r.v[i] = x.v[i] - y.v[i];
        return r;
    }
    friend PortableLanes operator*(const PortableLanes& x, const PortableLanes& y)
    {
        PortableLanes r;
        for (std::size_t i = 0; i < MlsaState::kLanes; ++i)
            r.v[i] = x.v[i] * y.v[i];
        return r;
    }
    // x * y + z, rounded twice.
    static PortableLanes multiplyAdd(const PortableLanes& x, const PortableLanes& y, const PortableLanes& z)
    {
        PortableLanes r;
        for (std::size_t i = 0; i < MlsaState::kLanes; ++i)
            r.v[i] = x.v[i] * y.v[i] + z.v[i];
        return r;
    }
};

}

void filterFramePortable(MlsaState& state, double* samples, std::size_t count, double* filter, const double* step,
                         double volume)
{
    filterFrameWith<PortableLanes>(state, samples, count, filter, step, volume);
}

} } }
