#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace sapi { namespace audio {

// Converts audio from one sampling frequency to another by linear
// interpolation over sample periods in whole microseconds, a block at a
// time, with the same samples as a conversion of the whole chunk: an
// output sample goes out as soon as both input samples around it are in,
// and those at or after the last input sample (which repeat it) once the
// chunk has ended. The last input sample is carried from block to block.
// A conversion that changes nothing (equal frequencies, a zero, or a
// period below a microsecond) passes the samples through.
template <typename T>
class StreamResampler
{
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>, "samples are signed integers");

public:
    StreamResampler(unsigned from, unsigned to);

    // Takes the next `count` input samples and appends the output samples
    // they complete to `out`.
    void push(const T* samples, std::size_t count, std::vector<T>& out);
    // The input has ended: appends the rest of the output.
    void finish(std::vector<T>& out);

    // Input samples taken so far.
    std::size_t received() const { return m_received; }
    // Output samples given so far.
    std::size_t given() const { return m_given; }
    // Where the input sample at `position` lands in the output.
    std::size_t resampledPosition(std::size_t position) const;

private:
    bool converts() const { return m_periodFrom != 0; }

    std::size_t m_periodFrom = 0;  // microseconds
    std::size_t m_periodTo = 0;    // microseconds
    std::size_t m_received = 0;
    std::size_t m_given = 0;
    T m_last = 0;
};

extern template class StreamResampler<short>;

} }
