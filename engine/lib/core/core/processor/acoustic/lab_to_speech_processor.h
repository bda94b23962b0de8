#pragma once

#include <core/processor/acoustic/speech_sample_sink.h>
#include <core/processor/acoustic/tools/speech_chunks.h>
#include <core/processor/acoustic/word_start.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

// The synthesiser's state (hts_engine API); its header stays out of ours.
struct _HTS_Engine;

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;
class VoiceResource;

// The last stage of speech: takes the labels that label generation left,
// cuts them into speech chunks between two consecutive pauses, empties the
// list, and turns a chunk into audio on request with the HTS engine and the
// voice named by "VoiceName". "Rate" (speed factor, > 0) and "Pitch" (shift
// in semitones) tune the synthesis.
class LabToSpeechProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_LAB_TO_SPEECH;
    // The most samples a sink receives in one block.
    static constexpr std::size_t kSampleBlockSize = 240;

    LabToSpeechProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                         const char* name);

    void run(TokenList& list) override;

    // The voice's sampling frequency in hertz.
    unsigned getSampleFreq() const;

    // The number of chunks of the last run.
    std::size_t getSpeechChunkCount() const { return m_chunks.size(); }

    // Appends the chunk's samples to `bytes`, two bytes each, low byte first.
    // An index not below the chunk count throws std::out_of_range.
    void synthesiseSpeechChunk(std::size_t index, std::vector<std::uint8_t>& bytes);
    // The same, and `words` receives where each word of the chunk begins
    // among the samples appended, in order (see WordStart).
    void synthesiseSpeechChunk(std::size_t index, std::vector<std::uint8_t>& bytes, WordStarts& words);

    // Hands the chunk's word starts and then its samples to `sink`, in
    // blocks of at most kSampleBlockSize, in order, until the sink asks to stop.
    void synthesiseSpeechChunk(std::size_t index, SpeechSampleSink& sink);

private:
    // Synthesises the chunk and gives the number of samples the synthesiser
    // holds; an empty chunk is silence and is not handed to the synthesiser.
    std::size_t synthesiseSpeechChunk(std::size_t index);
    // Sample `index` of the last synthesis.
    std::int16_t sampleAt(std::size_t index) const;
    // The length in samples of each label of the last synthesis, from the
    // durations of its states; empty when nothing was synthesised.
    std::vector<std::size_t> labelSamples(std::size_t labelCount) const;

    boost::shared_ptr<VoiceResource> m_voice;
    boost::shared_ptr<_HTS_Engine> m_synthesiser;
    labToSpeech::SpeechChunks m_chunks;
    SpeechSampleSink::Samples m_sampleBuffer;
};

using LabToSpeechProcessorRunTime = ProcessorRunTimeOf<LabToSpeechProcessor>;

} }
