#include <sapi/audio/stream_trimmer.h>

#include <sapi/file_log.h>

#include <cstdlib>

namespace sapi { namespace audio {

namespace {

template <typename T>
unsigned Loudness(T sample)
{
    return static_cast<unsigned>(std::abs(static_cast<long long>(sample)));
}

}

template <typename T>
StreamTrimmer<T>::StreamTrimmer(const TrimSettings& settings)
    : m_settings(settings)
    , m_active(settings.EffectiveLeftTrim() != 0 || settings.EffectiveRightTrim() != 0 || settings.level != 0)
    , m_leftTrim(m_active ? settings.LeftTrimSamples() : 0)
    , m_rightTrim(m_active ? settings.RightTrimSamples() : 0)
{
}

template <typename T>
void StreamTrimmer<T>::push(const T* samples, std::size_t count, std::vector<T>& out)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        const T sample = samples[i];
        ++m_received;
        if (!m_active)
            pass(sample, out);
        else if (m_received <= m_leftTrim)
            m_head.push_back(sample);
        else
        {
            // The chunk is longer than the fixed left trim: that is cut.
            if (m_received == m_leftTrim + 1)
            {
                m_leftCut = m_leftTrim;
                m_head.clear();
            }
            afterLeftTrim(sample, out);
        }
    }
}

template <typename T>
void StreamTrimmer<T>::finish(std::vector<T>& out)
{
    m_finished = true;
    if (m_received == 0)
        return;
    // A chunk not longer than the fixed left trim keeps its start.
    for (const T sample : m_head)
        afterLeftTrim(sample, out);
    m_head.clear();
    // The fixed right trim is cut only when something is left before it,
    // and then the tail holds exactly it; else the tail is all there is.
    if (m_received - m_leftCut <= m_rightTrim)
        for (const T sample : m_tail)
            inLevelTrim(sample, out);
    m_tail.clear();
    // With no loud sample the quiet ones are all there is and stay.
    if (!m_loudSeen)
        passQuiet(out);
    m_quiet.clear();
    log();
}

template <typename T>
void StreamTrimmer<T>::afterLeftTrim(T sample, std::vector<T>& out)
{
    if (m_rightTrim == 0)
    {
        inLevelTrim(sample, out);
        return;
    }
    m_tail.push_back(sample);
    if (m_tail.size() > m_rightTrim)
    {
        const T oldest = m_tail.front();
        m_tail.pop_front();
        inLevelTrim(oldest, out);
    }
}

template <typename T>
void StreamTrimmer<T>::inLevelTrim(T sample, std::vector<T>& out)
{
    if (Loudness(sample) <= m_settings.level)
    {
        m_quiet.push_back(sample);
        return;
    }
    if (m_loudSeen)
        passQuiet(out);
    else
        m_levelCut = m_quiet.size();
    m_quiet.clear();
    m_loudSeen = true;
    pass(sample, out);
}

template <typename T>
void StreamTrimmer<T>::pass(T sample, std::vector<T>& out)
{
    out.push_back(sample);
    ++m_passed;
}

template <typename T>
void StreamTrimmer<T>::passQuiet(std::vector<T>& out)
{
    for (const T sample : m_quiet)
        pass(sample, out);
}

template <typename T>
void StreamTrimmer<T>::log() const
{
    FileLog& log = FileLog::Instance();
    log.Write(L"%S, trim info: %s", "sapi::audio::Chunk<short>::trim", m_settings.Describe());
    if (!m_active)
        return;
    log.Write(L"left trim samples: %u", static_cast<unsigned>(m_leftTrim));
    log.Write(L"right trim samples: %u", static_cast<unsigned>(m_rightTrim));
    // Positions among the samples the trims before each left.
    log.Write(L"left level pos: %d", m_loudSeen ? static_cast<int>(m_levelCut) : -1);
    log.Write(L"right level pos: %d", m_loudSeen ? static_cast<int>(m_passed) - 1 : -1);
}

template class StreamTrimmer<short>;

} }
