#pragma once

#include <core/processor/acoustic/speech_sample_sink.h>
#include <core/processor/acoustic/tools/speech_chunks.h>
#include <core/processor/acoustic/vocoder/doubles.h>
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
//
// The voice's resource holds the voice loaded into its synthesiser, shared
// by every processor made with it: a processor applies its own settings
// before each synthesis. hts_engine generates the states of a chunk; our
// parameter generation (generation::generateParameterSequence) makes its
// parameters, and our vocoder (vocoder::MlsaVocoder) turns them into
// samples frame by frame, so the stream's first block comes while the rest
// is still to be made.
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
    // blocks of at most kSampleBlockSize, in order, until the sink asks to
    // stop: each full block as soon as it is made (the rest in a last one).
    void synthesiseSpeechChunk(std::size_t index, SpeechSampleSink& sink);

private:
    // Generates the chunk's states and parameters with this processor's
    // settings; the synthesis failure when the synthesiser cannot.
    void generateParameters(const labToSpeech::SpeechChunk& chunk);
    // Fails the synthesis unless `synthesised`; after a failure this
    // processor synthesises nothing more.
    void checkSynthesised(bool synthesised);
    // The length in samples of each label of the chunk generated last, from
    // the durations of its states; empty when they do not match the labels.
    std::vector<std::size_t> labelSamples(std::size_t labelCount) const;

    boost::shared_ptr<VoiceResource> m_voice;
    // The voice's synthesiser; null after a failed synthesis.
    _HTS_Engine* m_synthesiser;
    double m_rate;
    double m_pitch;
    unsigned m_sampleFreq;
    labToSpeech::SpeechChunks m_chunks;
    SpeechSampleSink::Samples m_sampleBuffer;
    vocoder::Doubles m_frameSamples;
};

using LabToSpeechProcessorRunTime = ProcessorRunTimeOf<LabToSpeechProcessor>;

} }
