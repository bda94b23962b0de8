#include <sapi/audio/stream_resampler.h>

namespace sapi { namespace audio {

namespace {

constexpr unsigned kMicrosecondsPerSecond = 1000000;

}

template <typename T>
StreamResampler<T>::StreamResampler(unsigned from, unsigned to)
{
    if (from == 0 || to == 0 || from == to)
        return;
    const std::size_t periodFrom = kMicrosecondsPerSecond / from;
    const std::size_t periodTo = kMicrosecondsPerSecond / to;
    if (periodFrom == 0 || periodTo == 0)
        return;
    m_periodFrom = periodFrom;
    m_periodTo = periodTo;
}

template <typename T>
void StreamResampler<T>::push(const T* samples, std::size_t count, std::vector<T>& out)
{
    if (count == 0)
        return;
    const std::size_t first = m_received;
    m_received += count;
    if (!converts())
    {
        out.insert(out.end(), samples, samples + count);
        m_given += count;
        m_last = samples[count - 1];
        return;
    }
    // Input sample k: the carried one just before this block, or in it
    // (the output given so far needed every sample before that one).
    const auto input = [&](std::size_t k) { return k < first ? m_last : samples[k - first]; };
    for (;; ++m_given)
    {
        const std::size_t time = m_given * m_periodTo;
        const std::size_t k = time / m_periodFrom;
        if (k + 1 >= m_received)
            break;
        // Interpolated from the distance to sample k rather than from the
        // chunk's start: single precision keeps every digit of that, so a
        // long chunk is not distorted.
        const float slope = static_cast<float>(input(k + 1) - input(k)) / static_cast<float>(m_periodFrom);
        const float value = static_cast<float>(input(k)) + slope * static_cast<float>(time - k * m_periodFrom);
        out.push_back(static_cast<T>(value));
    }
    m_last = samples[count - 1];
}

template <typename T>
void StreamResampler<T>::finish(std::vector<T>& out)
{
    if (!converts() || m_received == 0)
        return;
    // Every output sample left stands at or after the last input sample.
    for (const std::size_t count = resampledPosition(m_received) + 1; m_given < count; ++m_given)
        out.push_back(m_last);
}

template <typename T>
std::size_t StreamResampler<T>::resampledPosition(std::size_t position) const
{
    return converts() ? position * m_periodFrom / m_periodTo : position;
}

template class StreamResampler<short>;

} }
