#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tts { namespace engine {

class AllocatorBase;

namespace labToSpeech {

class HtsVoiceHeader;

// Tells whether a voice file can be handed to hts_engine (1.10) without
// danger to the process. The synthesiser trusts its voices: on some damage it
// ends the process, on other damage it overflows its buffers, asks for more
// memory than there is, reads outside what it allocated when it synthesises,
// or loops for ever. The check reads the voice as the synthesiser does and
// finds all such damage first:
// - the header (HtsVoiceHeader): lines that fit the synthesiser's buffer,
//   [GLOBAL], [STREAM], [POSITION] and [DATA] in this order, 2 or 3 streams;
// - the values the synthesiser takes for granted: a sampling frequency up to
//   kHighestSamplingFrequency, a frame period up to one second, a positive
//   number of states, of coefficients and of windows per stream; one
//   coefficient in the second stream (log F0) and an odd number in a third
//   (low-pass filter); an OPTION for the first stream, whose GAMMA is at most
//   kLargestGammaStage; a GV_OFF_CONTEXT that reads as a question;
// - every position "first-last" inside the data; the duration pdfs, each
//   stream's pdfs and windows, and the global variance pdfs of the streams
//   that use them, present;
// - windows: a coefficient count and that many coefficients, an odd number
//   (a window reaches as far back as ahead);
// - trees (HtsTreeFile): readable, every branch ending in a leaf, each state
//   with a tree for every label, leaves within their tree's pdf count;
// - pdfs: a positive count per tree, then exactly that many pdfs of vector
//   length x windows x 2 floats (one more in MSD streams);
// - duration pdfs: finite means up to kLongestStateSeconds, positive
//   variances (durations are frame counts the synthesiser allocates for).
// Damage that only changes the sound (a spectrum value) is not found.
class HtsVoiceCheck
{
public:
    static constexpr int kHighestSamplingFrequency = 192000;
    // Mel-generalised cepstra of a stage beyond this (gamma = -1/stage) are
    // of no voice; the vocoder sizes its filter by the stage.
    static constexpr int kLargestGammaStage = 64;
    static constexpr double kLongestStateSeconds = 10.0;

    HtsVoiceCheck(AllocatorBase& allocator, const std::uint8_t* data, std::size_t size);

    // What makes the voice unsafe to load, or null when it is safe.
    const char* problem() const { return m_problem; }

private:
    const char* checkValues(const HtsVoiceHeader& header);
    const char* checkFiles(const HtsVoiceHeader& header);
    // The pdfs and trees of one model, whose pdfs have `floatsPerPdf` floats
    // and whose trees serve `stateCount` states from the first one.
    const char* checkModel(std::string_view pdfs, std::string_view treeText, std::size_t floatsPerPdf, int stateCount);
    const char* checkDurations(std::string_view pdfs, std::string_view trees);

    // The file that a position names: nothing for an empty position, a
    // problem for a range outside the data.
    const char* fileAt(std::string_view position, std::optional<std::string_view>& file) const;

    AllocatorBase& m_allocator;
    std::string_view m_data;
    int m_samplingFrequency = 0;
    int m_framePeriod = 0;
    int m_stateCount = 0;
    const char* m_problem = nullptr;
};

} } }
