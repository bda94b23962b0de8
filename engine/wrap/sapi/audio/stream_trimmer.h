#pragma once

#include <sapi/audio/trim_settings.h>

#include <cstddef>
#include <deque>
#include <type_traits>
#include <vector>

namespace sapi { namespace audio {

// Trims a chunk that arrives a block at a time exactly as a whole chunk is
// trimmed (see Chunk::trim): the fixed trims off both ends, applied only
// when they leave samples, then the samples at both ends not louder than
// the level, unless none is louder. Each sample is passed on as soon as no
// trimming can cut it any more; held back meanwhile are the first fixed
// trim's samples while the chunk may still end within them, the last fixed
// trim's length, the quiet samples before the first loud one and the quiet
// samples after the last loud one so far.
template <typename T>
class StreamTrimmer
{
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>, "samples are signed integers");

public:
    explicit StreamTrimmer(const TrimSettings& settings);

    // Takes the next `count` samples and appends to `out` those that stay.
    void push(const T* samples, std::size_t count, std::vector<T>& out);
    // The chunk has ended: appends the held back samples that stay and
    // writes the trim to the file log.
    void finish(std::vector<T>& out);

    // Whether the samples cut off the start are counted: once a sample was
    // passed on, or the chunk has ended.
    bool startKnown() const { return m_passed > 0 || m_finished; }
    std::size_t removedFromStart() const { return m_leftCut + m_levelCut; }
    // Samples passed on so far.
    std::size_t passed() const { return m_passed; }

private:
    // Takes a sample past the fixed left trim.
    void afterLeftTrim(T sample, std::vector<T>& out);
    // Takes a sample inside both fixed trims.
    void inLevelTrim(T sample, std::vector<T>& out);
    void pass(T sample, std::vector<T>& out);
    void passQuiet(std::vector<T>& out);
    void log() const;

    const TrimSettings m_settings;
    // False when nothing is trimmed at all: no fixed trims and level 0.
    const bool m_active;
    const std::size_t m_leftTrim;
    const std::size_t m_rightTrim;
    std::size_t m_received = 0;
    std::size_t m_passed = 0;
    std::size_t m_leftCut = 0;
    std::size_t m_levelCut = 0;
    bool m_loudSeen = false;
    bool m_finished = false;
    // The first samples while the fixed left trim is undecided.
    std::vector<T> m_head;
    // The last samples, as long as the fixed right trim.
    std::deque<T> m_tail;
    // The quiet samples since the start or the last loud sample.
    std::vector<T> m_quiet;
};

extern template class StreamTrimmer<short>;

} }
