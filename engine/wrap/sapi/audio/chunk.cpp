#include <sapi/audio/chunk.h>

#include <sapi/file_log.h>

#include <cstdlib>
#include <limits>

namespace sapi { namespace audio {

namespace {

constexpr unsigned kMicrosecondsPerSecond = 1000000;

// The sample periods of a conversion in whole microseconds; none when the
// conversion changes nothing or a period has no whole microsecond (above
// 1 MHz).
struct Periods
{
    std::size_t from = 0;
    std::size_t to = 0;

    Periods(unsigned fromFrequency, unsigned toFrequency)
    {
        if (fromFrequency == 0 || toFrequency == 0 || fromFrequency == toFrequency)
            return;
        from = kMicrosecondsPerSecond / fromFrequency;
        to = kMicrosecondsPerSecond / toFrequency;
    }

    bool converts() const { return from != 0 && to != 0; }
};

template <typename T>
unsigned Loudness(T sample)
{
    return static_cast<unsigned>(std::abs(static_cast<long long>(sample)));
}

}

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
std::size_t Chunk<T>::trim(const TrimSettings& settings)
{
    FileLog& log = FileLog::Instance();
    log.Write(L"%S, trim info: %s", "sapi::audio::Chunk<short>::trim", settings.Describe());
    if (empty() || (settings.EffectiveLeftTrim() == 0 && settings.EffectiveRightTrim() == 0 && settings.level == 0))
        return 0;

    std::size_t removedFromStart = 0;
    const std::size_t left = settings.LeftTrimSamples();
    log.Write(L"left trim samples: %u", static_cast<unsigned>(left));
    if (left > 0 && left < sampleCount())
    {
        removeFirst(left);
        removedFromStart = left;
    }

    const std::size_t right = settings.RightTrimSamples();
    log.Write(L"right trim samples: %u", static_cast<unsigned>(right));
    if (right > 0 && right < sampleCount())
        removeLast(right);

    const std::ptrdiff_t first = firstLouder(settings.level);
    log.Write(L"left level pos: %d", static_cast<int>(first));
    if (first >= 0)
    {
        removeFirst(static_cast<std::size_t>(first));
        removedFromStart += static_cast<std::size_t>(first);
    }

    const std::ptrdiff_t last = lastLouder(settings.level);
    log.Write(L"right level pos: %d", static_cast<int>(last));
    if (last >= 0)
        removeLast(sampleCount() - 1 - static_cast<std::size_t>(last));
    return removedFromStart;
}

template <typename T>
void Chunk<T>::resample(unsigned from, unsigned to)
{
    const Periods periods(from, to);
    if (!periods.converts() || empty())
        return;
    const std::size_t periodFrom = periods.from;
    const std::size_t periodTo = periods.to;
    const std::size_t count = sampleCount();
    Chunk<T> result(count * periodFrom / periodTo + 1);
    for (std::size_t i = 0; i < result.sampleCount(); ++i)
    {
        const std::size_t time = i * periodTo;
        const std::size_t k = time / periodFrom;
        if (k + 1 >= count)
        {
            result.setSample(i, sample(count - 1));
            continue;
        }
        // Interpolated from the distance to sample k rather than from the
        // chunk's start: single precision keeps every digit of that, so a
        // long chunk is not distorted.
        const float slope = static_cast<float>(sample(k + 1) - sample(k)) / static_cast<float>(periodFrom);
        const float value = static_cast<float>(sample(k)) + slope * static_cast<float>(time - k * periodFrom);
        result.setSample(i, static_cast<T>(value));
    }
    m_bytes.swap(result.m_bytes);
}

template <typename T>
std::size_t Chunk<T>::resampledPosition(std::size_t position, unsigned from, unsigned to)
{
    const Periods periods(from, to);
    return periods.converts() ? position * periods.from / periods.to : position;
}

template <typename T>
void Chunk<T>::scale(float volume)
{
    constexpr float kLowest = static_cast<float>(std::numeric_limits<T>::min());
    constexpr float kHighest = static_cast<float>(std::numeric_limits<T>::max());
    for (std::size_t i = 0; i < sampleCount(); ++i)
    {
        const float value = static_cast<float>(sample(i)) * volume;
        if (value >= kLowest && value <= kHighest)
            setSample(i, static_cast<T>(value));
    }
}

template <typename T>
void Chunk<T>::removeFirst(std::size_t count)
{
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(count * sizeof(T)));
}

template <typename T>
void Chunk<T>::removeLast(std::size_t count)
{
    m_bytes.resize(m_bytes.size() - count * sizeof(T));
}

template <typename T>
std::ptrdiff_t Chunk<T>::firstLouder(unsigned level) const
{
    for (std::size_t i = 0; i < sampleCount(); ++i)
        if (Loudness(sample(i)) > level)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

template <typename T>
std::ptrdiff_t Chunk<T>::lastLouder(unsigned level) const
{
    for (std::size_t i = sampleCount(); i-- > 0;)
        if (Loudness(sample(i)) > level)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

template class Chunk<short>;

} }
