/*
 * Cuts the token list's labels into speech chunks and later synthesises one chunk at a time on
 * request. Each synthesis applies this processor's rate and pitch to the voice's shared
 * synthesiser, generates states and then parameters, and builds a ChunkFrames over the result.
 * Word starts go to the sink first, then samples frame by frame, gathered into blocks of
 * kSampleBlockSize. A failed step refreshes the synthesiser and drops it, so every later synthesis
 * by this processor fails too.
 */
#include <core/processor/acoustic/lab_to_speech_processor.h>

#include <base/assert.h>
#include <base/data_branch.h>
#include <base/string/istring_stream.h>
#include <core/data/token_list.h>
#include <core/processor/acoustic/generation/parameter_generation.h>
#include <core/processor/acoustic/tools/chunk_frames.h>
#include <core/processor/acoustic/tools/loaded_voice.h>
#include <core/processor/acoustic/tools/speech_sample.h>
#include <core/processor/acoustic/tools/word_starts.h>
#include <core/processor/acoustic/vocoder/instruction_set.h>
#include <core/resource/resource/voice_resource.h>
#include <core/tools/parameters.h>

#include <HTS_engine.h>

namespace tts { namespace engine {

namespace {

// An optional numeric parameter; `value` keeps its default when the leaf is absent.
void readOptionalNumber(const DataBranch& parameters, const char* name, double& value)
{
    // The text is parsed only when the leaf exists; a leaf that does not parse is not detected
    // here.
    if (const DataLeaf* leaf = parameters.tryToFindLeaf(name))
        IStringStream(leaf->value) >> value;
}

// "Rate", the synthesis speed factor: 1 when absent, and when not positive
// (with a warning).
double speechRate(const DataBranch& parameters, const EntityLog& log)
{
    double rate = 1.0;
    readOptionalNumber(parameters, "Rate", rate);
    // A zero or negative rate, e.g. "Rate" = -2, falls back to 1.
    if (rate > 0.0)
        return rate;
    log.warning() << "Bad speech rate: " << rate << ". Default value has been setted (1.0f).";
    return 1.0;
}

// Appends the samples of a chunk to `bytes`, two bytes each, low byte
// first, and its word starts to `words` when given.
class ByteSink : public SpeechSampleSink
{
public:
    ByteSink(std::vector<std::uint8_t>& bytes, WordStarts* words) : m_bytes(bytes), m_words(words) {}

    void onWordStarts(const WordStarts& words) override
    {
        if (m_words)
            m_words->insert(m_words->end(), words.begin(), words.end());
    }

    bool onSpeechSamples(const Samples& samples) override
    {
        for (const std::int16_t value : samples)
        {
            // The cast keeps the two's-complement bits, e.g. -2 becomes 0xFFFE and is written as
            // 0xFE then 0xFF.
            const auto sample = static_cast<std::uint16_t>(value);
            m_bytes.push_back(static_cast<std::uint8_t>(sample & 0xFF));
            m_bytes.push_back(static_cast<std::uint8_t>(sample >> 8));
        }
        return true;
    }

private:
    std::vector<std::uint8_t>& m_bytes;
    WordStarts* m_words;
};

// Hands the full buffer to `sink` and empties it, unless the sink asks to
// stop: then false.
bool handOut(SpeechSampleSink::Samples& samples, SpeechSampleSink& sink)
{
    // The stop check runs before each block is handed out, so after a stop request the sink
    // receives nothing more, not even a partial block.
    if (sink.stopRequested())
        return false;
    sink.onSpeechSamples(samples);
    samples.clear();
    return true;
}

}

LabToSpeechProcessor::LabToSpeechProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                           const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_voice(parameters::resource<VoiceResource>(resources, parameters, "VoiceName"))
    , m_rate(speechRate(parameters, log()))
    , m_pitch(0.0)
    , m_chunks(StlAllocator<labToSpeech::SpeechChunk>(allocator))
    , m_sampleBuffer(StlAllocator<std::int16_t>(allocator))
    , m_frameSamples(StlAllocator<double>(allocator))
{
    // Pitch stays 0 semitones when absent.
    readOptionalNumber(parameters, "Pitch", m_pitch);
    if (parameters.tryToFindLeaf("SampleFreq"))
        log().warning() << "Unknown parametr in dataBranch: SampleFreq. Ignored.";
    const labToSpeech::LoadedVoice& voice = m_voice->loadedVoice();
    if (!voice.problem().isEmpty())
        log().error() << voice.problem().c_str();
    engineAssert(__FILE__, __PRETTY_FUNCTION__, __LINE__, voice.synthesiser() != nullptr,
                 "Error: HTS voices cannot be loaded.");
    // The pointer is kept separately from the voice, so a failed synthesis can null it without
    // affecting the voice resource.
    m_synthesiser = voice.synthesiser();
    // Read once; the voice's frequency does not depend on this processor's settings.
    m_sampleFreq = static_cast<unsigned>(HTS_Engine_get_sampling_frequency(m_synthesiser));
    // Reserved so that filling a block never reallocates during synthesis.
    m_sampleBuffer.reserve(kSampleBlockSize);
}

void LabToSpeechProcessor::run(TokenList& list)
{
    log().info() << "LabToSpeechProcessor begin";
    // When continuesText() is false, the chunks of earlier runs are dropped; otherwise new chunks
    // follow them, so earlier indices still refer to the same chunks.
    if (!continuesText())
        m_chunks.clear();
    labToSpeech::appendSpeechChunks(list, allocator(), m_chunks);
    // Every token is removed once its labels have been turned into chunks.
    list.removeAll<TokenBase>();
    log().info() << "LabToSpeechProcessor end";
}

unsigned LabToSpeechProcessor::getSampleFreq() const
{
    return m_sampleFreq;
}

void LabToSpeechProcessor::synthesiseSpeechChunk(std::size_t index, std::vector<std::uint8_t>& bytes)
{
    ByteSink sink(bytes, nullptr);
    synthesiseSpeechChunk(index, sink);
}

void LabToSpeechProcessor::synthesiseSpeechChunk(std::size_t index, std::vector<std::uint8_t>& bytes,
                                                 WordStarts& words)
{
    ByteSink sink(bytes, &words);
    synthesiseSpeechChunk(index, sink);
}

void LabToSpeechProcessor::synthesiseSpeechChunk(std::size_t index, SpeechSampleSink& sink)
{
    const labToSpeech::SpeechChunk& chunk = m_chunks.at(index);
    WordStarts words;
    // The engine fails on an empty label list; an empty chunk is no sound.
    if (chunk.labels.empty())
    {
        sink.onWordStarts(words);
        return;
    }
    // This must come before ChunkFrames, which reads the parameters generated here.
    generateParameters(chunk);
    // ChunkFrames reports a failure only when it falls back to the synthesiser's own sample
    // generation and that fails.
    labToSpeech::ChunkFrames frames(allocator(), *m_synthesiser, vocoder::bestInstructionSet());
    checkSynthesised(frames.isReady());
    // labelSamples reads the state durations of this chunk, which generateParameters has just
    // produced.
    labToSpeech::appendWordStarts(chunk, labelSamples(chunk.labels.size()), words);
    sink.onWordStarts(words);

    // One frame yields exactly framePeriod samples, which synthesiseFrame writes into this buffer.
    m_frameSamples.resize(frames.framePeriod());
    m_sampleBuffer.clear();
    for (std::size_t frame = 0; frame < frames.frameCount(); ++frame)
    {
        frames.synthesiseFrame(m_frameSamples.data());
        for (const double value : m_frameSamples)
        {
            m_sampleBuffer.push_back(labToSpeech::toSpeechSample(value));
            // Each full block is handed out at once; on a stop request the remaining frames are
            // never synthesised.
            if (m_sampleBuffer.size() == kSampleBlockSize && !handOut(m_sampleBuffer, sink))
                return;
        }
    }
    // The remainder, fewer than kSampleBlockSize samples, goes out in a last block, still subject
    // to the stop check.
    if (!m_sampleBuffer.empty())
        handOut(m_sampleBuffer, sink);
}

void LabToSpeechProcessor::generateParameters(const labToSpeech::SpeechChunk& chunk)
{
    // After an earlier failure the pointer is null, so this fails at once.
    checkSynthesised(m_synthesiser != nullptr);
    // The synthesiser is the voice's: the settings of whoever used it last are replaced.
    HTS_Engine_set_speed(m_synthesiser, m_rate);
    HTS_Engine_add_half_tone(m_synthesiser, m_pitch);
    std::vector<char*, StlAllocator<char*>> labels{StlAllocator<char*>(allocator())};
    labels.reserve(chunk.labels.size());
    // The engine takes the lines as char* but only reads them.
    for (const String& label : chunk.labels)
        labels.push_back(const_cast<char*>(label.c_str()));
    // The && skips parameter generation when state generation fails; either failure refreshes the
    // synthesiser.
    checkSynthesised(
        HTS_Engine_generate_state_sequence_from_strings(m_synthesiser, labels.data(), labels.size()) == TRUE &&
        generation::generateParameterSequence(allocator(), *m_synthesiser, vocoder::bestInstructionSet()));
}

void LabToSpeechProcessor::checkSynthesised(bool synthesised)
{
    // Refreshing frees whatever the partial synthesis left behind; nulling afterwards makes later
    // calls fail here as well.
    if (!synthesised && m_synthesiser)
    {
        HTS_Engine_refresh(m_synthesiser);
        m_synthesiser = nullptr;
    }
    engineAssert(__FILE__, __PRETTY_FUNCTION__, __LINE__, synthesised, "Error: waveform cannot be synthesized.");
}

std::vector<std::size_t> LabToSpeechProcessor::labelSamples(std::size_t labelCount) const
{
    HTS_Engine* synthesiser = m_synthesiser;
    const std::size_t states = HTS_Engine_get_nstate(synthesiser);
    const std::size_t totalStates = HTS_Engine_get_total_state(synthesiser);
    // Each label must own exactly `states` consecutive states, e.g. 2 labels of 5 states each need
    // 10 in total.
    if (totalStates != labelCount * states)
        return {};
    const std::size_t framePeriod = HTS_Engine_get_fperiod(synthesiser);
    std::vector<std::size_t> samples(labelCount, 0);
    for (std::size_t state = 0; state < totalStates; ++state)
        samples[state / states] += HTS_Engine_get_state_duration(synthesiser, state) * framePeriod;
    return samples;
}

} }
