#pragma once

#include <sapi/audio/trim_settings.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace sapi { namespace audio {

// A piece of mono audio as bytes: samples of type T, little-endian (the
// layout the engine synthesises and the host receives), with the steps
// every chunk passes through before it reaches the host.
template <typename T>
class Chunk
{
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>, "samples are signed integers");

public:
    Chunk() = default;
    // `sampleCount` samples of silence.
    explicit Chunk(std::size_t sampleCount);

    std::vector<std::uint8_t>& bytes() { return m_bytes; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::size_t sampleCount() const { return m_bytes.size() / sizeof(T); }
    bool empty() const { return sampleCount() == 0; }
    void clear() { m_bytes.clear(); }

    T sample(std::size_t index) const;
    void setSample(std::size_t index, T value);
    void append(T value);
    // Every sample, in order; `assign` replaces them.
    std::vector<T> samples() const;
    void assign(const std::vector<T>& samples);

    // Cuts the fixed trims off both ends, then the samples at both ends not
    // louder than the level. A fixed trim is applied only when it leaves
    // samples; a chunk with no loud sample keeps what the fixed trims left.
    // Returns the number of samples cut off the start.
    std::size_t trim(const TrimSettings& settings);

    // Converts from `from` Hz to `to` Hz by linear interpolation over sample
    // periods in whole microseconds.
    void resample(unsigned from, unsigned to);
    // Where the sample at `position` lands when a chunk is resampled so.
    static std::size_t resampledPosition(std::size_t position, unsigned from, unsigned to);

    // Multiplies every sample by `volume`; a sample whose product does not
    // fit the sample type is kept as it is.
    void scale(float volume);

private:
    std::vector<std::uint8_t> m_bytes;
};

extern template class Chunk<short>;

} }
