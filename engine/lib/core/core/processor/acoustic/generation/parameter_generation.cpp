#include <core/processor/acoustic/generation/parameter_generation.h>

#include <core/processor/acoustic/generation/generation_stream.h>
#include <core/processor/acoustic/generation/mlpg.h>
#include <core/processor/acoustic/tools/hts_parameter_streams.h>

namespace tts { namespace engine { namespace generation {

namespace {

// The masks of zeroed windows hold a bit per window.
constexpr std::size_t kMostWindows = 32;

// Whether every window reaches as far back as ahead (an odd number of
// coefficients: the band is worked out for such windows only), and the
// windows fit the masks.
bool windowsTaken(const HTS_SStreamSet& states)
{
    for (std::size_t i = 0; i < states.nstream; ++i)
    {
        const HTS_SStream& stream = states.sstream[i];
        if (stream.win_size > kMostWindows)
            return false;
        for (std::size_t k = 0; k < stream.win_size; ++k)
            if (stream.win_l_width[k] != -stream.win_r_width[k])
                return false;
    }
    return true;
}

// Which coefficients of the windows reach which row and column of the band.
void addWindowReaches(const HTS_SStream& states, GenerationStream& stream)
{
    const int width = static_cast<int>(stream.width);
    for (std::size_t k = 0; k < states.win_size; ++k)
    {
        const double* coefficients = states.win_coefficient[k];
        const int right = states.win_r_width[k];
        for (int shift = states.win_l_width[k]; shift <= right; ++shift)
        {
            const double weight = coefficients[-shift];
            if (weight == 0.0)
                continue;
            const std::size_t firstBand = stream.bands.size();
            for (int column = 0; column < width && column <= right + shift; ++column)
                if (coefficients[column - shift] != 0.0)
                    stream.bands.push_back({static_cast<std::size_t>(column), coefficients[column - shift]});
            stream.reaches.push_back({shift, k, weight, firstBand, stream.bands.size() - firstBand});
        }
    }
}

// True when the frame's statistics are part of the stream: all frames, or
// the voiced ones of a multi-space stream.
bool inStream(const HTS_Boolean* voiced, std::size_t frame)
{
    return voiced == nullptr || voiced[frame];
}

// The windows whose reach from `frame` leaves the chunk or the stream's frames.
std::uint32_t zeroedWindows(const HTS_SStream& states, const HTS_Boolean* voiced, std::size_t frame,
                            std::size_t totalFrames)
{
    std::uint32_t zeroed = 0;
    // The static window's statistics always count.
    for (std::size_t k = 1; k < states.win_size; ++k)
        for (int shift = states.win_l_width[k]; shift <= states.win_r_width[k]; ++shift)
        {
            const std::ptrdiff_t other = static_cast<std::ptrdiff_t>(frame) + shift;
            if (other < 0 || other >= static_cast<std::ptrdiff_t>(totalFrames) ||
                !inStream(voiced, static_cast<std::size_t>(other)))
            {
                zeroed |= std::uint32_t(1) << k;
                break;
            }
        }
    return zeroed;
}

// The frames of stream `index`: which are voiced (into the synthesiser's
// stream), and the state, zeroed windows and GV switch of each frame that
// counts.
void describeFrames(const HTS_SStreamSet& states, std::size_t index, double msdThreshold, HTS_PStream& generated,
                    GenerationStream& stream)
{
    const HTS_SStream& own = states.sstream[index];
    const std::size_t totalFrames = states.total_frame;
    HTS_Boolean* voiced = nullptr;
    if (own.msd)
    {
        voiced = static_cast<HTS_Boolean*>(HTS_calloc(totalFrames, sizeof(HTS_Boolean)));
        for (std::size_t state = 0, frame = 0; state < states.total_state; ++state)
            for (std::size_t i = 0; i < states.duration[state]; ++i)
                voiced[frame++] = own.msd[state] > msdThreshold;
        generated.msd_flag = voiced;
    }
    for (std::size_t state = 0, frame = 0; state < states.total_state; ++state)
        for (std::size_t i = 0; i < states.duration[state]; ++i, ++frame)
        {
            if (!inStream(voiced, frame))
                continue;
            stream.frameStates.push_back(static_cast<std::uint32_t>(state));
            stream.zeroedWindows.push_back(zeroedWindows(own, voiced, frame, totalFrames));
            if (own.gv_mean)
                stream.gvSwitch.push_back(own.gv_switch[state]);
        }
    stream.length = stream.frameStates.size();
}

void generateStream(AllocatorBase& allocator, const HTS_Engine& synthesiser, std::size_t index,
                    StreamFunction function, HTS_PStream& generated)
{
    const HTS_SStreamSet& states = synthesiser.sss;
    const HTS_SStream& own = states.sstream[index];
    GenerationStream stream(allocator);
    describeFrames(states, index, synthesiser.condition.msd_threshold[index], generated, stream);
    stream.vectorLength = own.vector_length;
    stream.windowCount = own.win_size;
    stream.width = own.win_max_width * 2 + 1;
    addWindowReaches(own, stream);
    stream.means = own.mean;
    stream.variances = own.vari;
    stream.stateCount = states.total_state;
    if (own.gv_mean)
    {
        for (std::size_t m = 0; m < own.vector_length; ++m)
            stream.gvMean.push_back(own.gv_mean[m] * synthesiser.condition.gv_weight[index]);
        stream.gvVariance = own.gv_vari;
        for (const char counts : stream.gvSwitch)
            stream.gvLength += counts ? 1 : 0;
    }

    generated.vector_length = stream.vectorLength;
    generated.length = stream.length;
    generated.width = stream.width;
    generated.win_size = stream.windowCount;
    generated.gv_length = stream.gvLength;
    generated.par = HTS_alloc_matrix(stream.length, stream.vectorLength);
    stream.parameters = generated.par;
    function(stream);
}

}

bool generateParameterSequence(AllocatorBase& allocator, HTS_Engine& synthesiser, vocoder::InstructionSet set)
{
    HTS_PStreamSet& streams = synthesiser.pss;
    if (streams.nstream != 0)
        return false;
    if (!windowsTaken(synthesiser.sss))
        return false;
    const StreamFunction function = streamFunction(set);
    streams.nstream = synthesiser.sss.nstream;
    streams.total_frame = synthesiser.sss.total_frame;
    streams.pstream = static_cast<HTS_PStream*>(HTS_calloc(streams.nstream, sizeof(HTS_PStream)));
    for (std::size_t i = 0; i < streams.nstream; ++i)
        generateStream(allocator, synthesiser, i, function, streams.pstream[i]);
    return true;
}

} } }
