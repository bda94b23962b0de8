#pragma once

#include <base/memory/stl_allocator.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tts { namespace engine { namespace generation {

template <class T>
using Buffer = std::vector<T, StlAllocator<T>>;

// A coefficient of a dynamic window in the band of W'U^-1W: row t of the
// band gets wu * coefficient in the column.
struct BandCoefficient
{
    std::size_t column;
    double coefficient;
};

// A non-zero coefficient of a window through which the statistics of frame
// t + shift reach row t: wu = weight * (the frame's inverse variance of the
// window), and the band coefficients bands[firstBand, firstBand + bandCount)
// receive it. In the order the rows are summed: by window, then by shift.
struct WindowReach
{
    int shift;
    std::size_t window;
    double weight;
    std::size_t firstBand;
    std::size_t bandCount;
};

// What the parameter generation of one stream reads and where it writes.
// The statistics are the state sequence's, per state; a frame names its
// state and the windows whose inverse variance is zero there (the window
// reaches over the end of the stream or of a voiced stretch).
struct GenerationStream
{
    explicit GenerationStream(AllocatorBase& allocator)
        : reaches(StlAllocator<WindowReach>(allocator))
        , bands(StlAllocator<BandCoefficient>(allocator))
        , frameStates(StlAllocator<std::uint32_t>(allocator))
        , zeroedWindows(StlAllocator<std::uint32_t>(allocator))
        , gvSwitch(StlAllocator<char>(allocator))
        , gvMean(StlAllocator<double>(allocator))
    {
    }

    // Frames of the stream (the voiced ones of a multi-space stream).
    std::size_t length = 0;
    std::size_t vectorLength = 0;
    std::size_t windowCount = 0;
    // Columns of the band: twice the widest window's reach, plus one.
    std::size_t width = 0;
    Buffer<WindowReach> reaches;
    Buffer<BandCoefficient> bands;

    // Per frame: its state, and a bit per window whose inverse variance is zero.
    Buffer<std::uint32_t> frameStates;
    Buffer<std::uint32_t> zeroedWindows;
    // Per state: windowCount * vectorLength means and variances.
    const double* const* means = nullptr;
    const double* const* variances = nullptr;
    std::size_t stateCount = 0;

    // Global variance: the frames it covers (none: no global variance),
    // whether each frame counts, and the weighted means and the variances
    // per dimension.
    std::size_t gvLength = 0;
    Buffer<char> gvSwitch;
    Buffer<double> gvMean;
    const double* gvVariance = nullptr;

    // The generated parameters: length rows of vectorLength.
    double** parameters = nullptr;
};

} } }
