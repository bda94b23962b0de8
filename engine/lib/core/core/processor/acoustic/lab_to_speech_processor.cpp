#include <core/processor/acoustic/lab_to_speech_processor.h>

#include <base/assert.h>
#include <base/data_branch.h>
#include <base/string/istring_stream.h>
#include <core/data/token_list.h>
#include <core/processor/acoustic/tools/hts_voice_check.h>
#include <core/processor/acoustic/tools/speech_sample.h>
#include <core/processor/acoustic/tools/temporary_voice_file.h>
#include <core/processor/acoustic/tools/word_starts.h>
#include <core/resource/resource/voice_resource.h>
#include <core/tools/parameters.h>

#include <HTS_engine.h>

#include <algorithm>
#include <cstring>

namespace tts { namespace engine {

namespace {

// Drops the last synthesis result and the voice. The engine's clear alone
// would forget the result without freeing it.
void releaseSynthesiser(HTS_Engine& synthesiser)
{
    HTS_Engine_refresh(&synthesiser);
    HTS_Engine_clear(&synthesiser);
}

class SynthesiserDeleter
{
public:
    explicit SynthesiserDeleter(AllocatorBase& allocator) : m_allocator(&allocator) {}

    void operator()(HTS_Engine* synthesiser) const
    {
        releaseSynthesiser(*synthesiser);
        m_allocator->makeDelete(synthesiser);
    }

private:
    AllocatorBase* m_allocator;
};

// An initialised synthesiser without a voice, released with everything it
// holds when the last pointer goes.
boost::shared_ptr<HTS_Engine> makeSynthesiser(AllocatorBase& allocator)
{
    HTS_Engine* synthesiser = allocator.makeNew<HTS_Engine>();
    HTS_Engine_initialize(synthesiser);
    return boost::shared_ptr<HTS_Engine>(synthesiser, SynthesiserDeleter(allocator), StlAllocator<HTS_Engine>(allocator));
}

// The engine trusts its voices (a damaged one can end the process), so a
// voice reaches it only once the check finds it sound. The engine reads
// voices only from files: it gets a private copy that is removed as soon as
// the load is over, whether it succeeded or not.
bool loadVoice(HTS_Engine& synthesiser, const VoiceResource& voice, AllocatorBase& allocator, const EntityLog& log)
{
    const labToSpeech::HtsVoiceCheck check(allocator, voice.getData(), voice.getSize());
    if (check.problem())
    {
        log.error() << "The voice is damaged: " << check.problem() << ".";
        return false;
    }
    const labToSpeech::TemporaryVoiceFile file(allocator, voice.getData(), voice.getSize());
    if (!file.isWritten())
    {
        log.error() << "Can't write the voice to a temporary file: " << std::strerror(file.error());
        return false;
    }
    // The engine takes the names as char* but only reads them.
    char* names[] = {const_cast<char*>(file.path().c_str())};
    return HTS_Engine_load(&synthesiser, names, 1) == TRUE;
}

// An optional numeric parameter; `value` keeps its default when the leaf is absent.
void readOptionalNumber(const DataBranch& parameters, const char* name, double& value)
{
    if (const DataLeaf* leaf = parameters.tryToFindLeaf(name))
        IStringStream(leaf->value) >> value;
}

// "Rate", the synthesis speed factor: 1 when absent, and when not positive
// (with a warning).
double speechRate(const DataBranch& parameters, const EntityLog& log)
{
    double rate = 1.0;
    readOptionalNumber(parameters, "Rate", rate);
    if (rate > 0.0)
        return rate;
    log.warning() << "Bad speech rate: " << rate << ". Default value has been setted (1.0f).";
    return 1.0;
}

}

LabToSpeechProcessor::LabToSpeechProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                           const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_voice(parameters::resource<VoiceResource>(resources, parameters, "VoiceName"))
    , m_synthesiser(makeSynthesiser(allocator))
    , m_chunks(StlAllocator<labToSpeech::SpeechChunk>(allocator))
    , m_sampleBuffer(StlAllocator<std::int16_t>(allocator))
{
    const double rate = speechRate(parameters, log());
    double pitch = 0.0;
    readOptionalNumber(parameters, "Pitch", pitch);
    if (parameters.tryToFindLeaf("SampleFreq"))
        log().warning() << "Unknown parametr in dataBranch: SampleFreq. Ignored.";

    const bool loaded = loadVoice(*m_synthesiser, *m_voice, allocator, log());
    if (!loaded)
        releaseSynthesiser(*m_synthesiser);
    engineAssert(__FILE__, __PRETTY_FUNCTION__, __LINE__, loaded, "Error: HTS voices cannot be loaded.");

    m_sampleBuffer.reserve(kSampleBlockSize);
    // Loading resets the engine's settings, so they are applied after it.
    HTS_Engine_set_speed(m_synthesiser.get(), rate);
    HTS_Engine_add_half_tone(m_synthesiser.get(), pitch);
}

void LabToSpeechProcessor::run(TokenList& list)
{
    log().info() << "LabToSpeechProcessor begin";
    labToSpeech::cutSpeechChunks(list, allocator(), m_chunks);
    list.removeAll<TokenBase>();
    log().info() << "LabToSpeechProcessor end";
}

unsigned LabToSpeechProcessor::getSampleFreq() const
{
    return static_cast<unsigned>(HTS_Engine_get_sampling_frequency(m_synthesiser.get()));
}

void LabToSpeechProcessor::synthesiseSpeechChunk(std::size_t index, std::vector<std::uint8_t>& bytes)
{
    const std::size_t count = synthesiseSpeechChunk(index);
    bytes.reserve(bytes.size() + 2 * count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto sample = static_cast<std::uint16_t>(sampleAt(i));
        bytes.push_back(static_cast<std::uint8_t>(sample & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(sample >> 8));
    }
}

void LabToSpeechProcessor::synthesiseSpeechChunk(std::size_t index, std::vector<std::uint8_t>& bytes,
                                                 WordStarts& words)
{
    synthesiseSpeechChunk(index, bytes);
    const labToSpeech::SpeechChunk& chunk = m_chunks[index];
    labToSpeech::appendWordStarts(chunk, labelSamples(chunk.labels.size()), words);
}

void LabToSpeechProcessor::synthesiseSpeechChunk(std::size_t index, SpeechSampleSink& sink)
{
    // The blocks are handed out once the chunk is synthesised: the engine
    // offers no hook of its own for them but an audio device.
    const std::size_t count = synthesiseSpeechChunk(index);
    const labToSpeech::SpeechChunk& chunk = m_chunks[index];
    WordStarts words;
    labToSpeech::appendWordStarts(chunk, labelSamples(chunk.labels.size()), words);
    sink.onWordStarts(words);
    for (std::size_t begin = 0; begin < count && !sink.stopRequested(); begin += kSampleBlockSize)
    {
        const std::size_t end = std::min(count, begin + kSampleBlockSize);
        m_sampleBuffer.clear();
        for (std::size_t i = begin; i < end; ++i)
            m_sampleBuffer.push_back(sampleAt(i));
        sink.onSpeechSamples(m_sampleBuffer);
    }
}

std::size_t LabToSpeechProcessor::synthesiseSpeechChunk(std::size_t index)
{
    const labToSpeech::SpeechChunk& chunk = m_chunks.at(index);
    HTS_Engine_refresh(m_synthesiser.get());
    // The engine fails on an empty label list; an empty chunk is no sound.
    if (chunk.labels.empty())
        return 0;
    std::vector<char*, StlAllocator<char*>> labels{StlAllocator<char*>(allocator())};
    labels.reserve(chunk.labels.size());
    // The engine takes the lines as char* but only reads them.
    for (const String& label : chunk.labels)
        labels.push_back(const_cast<char*>(label.c_str()));
    const bool synthesised =
        HTS_Engine_synthesize_from_strings(m_synthesiser.get(), labels.data(), labels.size()) == TRUE;
    if (!synthesised)
        releaseSynthesiser(*m_synthesiser);
    engineAssert(__FILE__, __PRETTY_FUNCTION__, __LINE__, synthesised, "Error: waveform cannot be synthesized.");
    return HTS_Engine_get_nsamples(m_synthesiser.get());
}

std::int16_t LabToSpeechProcessor::sampleAt(std::size_t index) const
{
    return labToSpeech::toSpeechSample(HTS_Engine_get_generated_speech(m_synthesiser.get(), index));
}

std::vector<std::size_t> LabToSpeechProcessor::labelSamples(std::size_t labelCount) const
{
    HTS_Engine* synthesiser = m_synthesiser.get();
    const std::size_t states = HTS_Engine_get_nstate(synthesiser);
    const std::size_t totalStates = HTS_Engine_get_total_state(synthesiser);
    if (totalStates != labelCount * states)
        return {};
    const std::size_t framePeriod = HTS_Engine_get_fperiod(synthesiser);
    std::vector<std::size_t> samples(labelCount, 0);
    for (std::size_t state = 0; state < totalStates; ++state)
        samples[state / states] += HTS_Engine_get_state_duration(synthesiser, state) * framePeriod;
    return samples;
}

} }
