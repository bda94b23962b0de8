/*
 * Implements Chunk's sample access and its whole-chunk steps. Samples are packed little-endian
 * byte by byte, whatever the host's byte order. trim and resample unpack every sample, run a
 * streaming trimmer or resampler over all of them in one push and finish, and repack the result.
 */
#include <sapi/audio/chunk.h>

#include <sapi/audio/stream_resampler.h>
#include <sapi/audio/stream_trimmer.h>
#include <sapi/audio/volume.h>

namespace sapi { namespace audio {

template <typename T>
Chunk<T>::Chunk(std::size_t sampleCount) : m_bytes(sampleCount * sizeof(T), 0)
{
}

template <typename T>
T Chunk<T>::sample(std::size_t index) const
{
    using Unsigned = std::make_unsigned_t<T>;
    Unsigned value = 0;
    for (std::size_t byte = 0; byte < sizeof(T); ++byte)
        value = static_cast<Unsigned>(value | static_cast<Unsigned>(m_bytes[index * sizeof(T) + byte]) << (8 * byte));
    return static_cast<T>(value);
}

template <typename T>
void Chunk<T>::setSample(std::size_t index, T value)
{
    using Unsigned = std::make_unsigned_t<T>;
    const auto bits = static_cast<Unsigned>(value);
    for (std::size_t byte = 0; byte < sizeof(T); ++byte)
        m_bytes[index * sizeof(T) + byte] = static_cast<std::uint8_t>(bits >> (8 * byte));
}

template <typename T>
void Chunk<T>::append(T value)
{
    // The bytes grow by one sample first, so the new last index exists for setSample.
    m_bytes.resize(m_bytes.size() + sizeof(T));
    setSample(sampleCount() - 1, value);
}

template <typename T>
std::vector<T> Chunk<T>::samples() const
{
    std::vector<T> all(sampleCount());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = sample(i);
    return all;
}

template <typename T>
void Chunk<T>::assign(const std::vector<T>& samples)
{
    m_bytes.resize(samples.size() * sizeof(T));
    for (std::size_t i = 0; i < samples.size(); ++i)
        setSample(i, samples[i]);
}

template <typename T>
std::size_t Chunk<T>::trim(const TrimSettings& settings)
{
    const std::vector<T> all = samples();
    std::vector<T> kept;
    StreamTrimmer<T> trimmer(settings);
    trimmer.push(all.data(), all.size(), kept);
    trimmer.finish(kept);
    assign(kept);
    // The count is read after finish, once the trimmer has settled both ends.
    return trimmer.removedFromStart();
}

template <typename T>
void Chunk<T>::resample(unsigned from, unsigned to)
{
    const std::vector<T> all = samples();
    std::vector<T> converted;
    StreamResampler<T> resampler(from, to);
    resampler.push(all.data(), all.size(), converted);
    resampler.finish(converted);
    assign(converted);
}

template <typename T>
std::size_t Chunk<T>::resampledPosition(std::size_t position, unsigned from, unsigned to)
{
    // A fresh resampler answers from the two rates alone, with no samples pushed.
    return StreamResampler<T>(from, to).resampledPosition(position);
}

template <typename T>
void Chunk<T>::scale(float volume)
{
    for (std::size_t i = 0; i < sampleCount(); ++i)
        setSample(i, Scaled(sample(i), volume));
}

// Only short chunks are built here, matching the extern declaration in the header.
template class Chunk<short>;

} }
