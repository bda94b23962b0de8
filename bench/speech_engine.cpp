#include "speech_engine.h"

#include <base/data_branch.h>
#include <base/string/istring_stream.h>
#include <core/data/token_description.h>
#include <core/processor/acoustic/speech_sample_sink.h>

#include <chrono>
#include <iostream>

using namespace tts::engine;

namespace veltra { namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Counts the samples and notes when the first block came.
class CountingSink : public SpeechSampleSink
{
public:
    bool onSpeechSamples(const Samples& samples) override
    {
        if (m_samples == 0)
            m_firstBlock = Clock::now();
        m_samples += samples.size();
        return true;
    }

    std::size_t samples() const { return m_samples; }
    Clock::time_point firstBlock() const { return m_firstBlock; }

private:
    std::size_t m_samples = 0;
    Clock::time_point m_firstBlock;
};

}

SpeechEngine::SpeechEngine(const std::string& database, const std::string& language)
    : m_log(m_allocator)
    , m_errors(m_allocator, std::cerr, SEVERITY_ERROR)
    , m_language(language)
{
    m_log.addListener(m_errors);
    DataBranch construction(m_allocator, "Construction");
    OStringStream(construction.appendLeaf("ConnectionString").value) << database.c_str();
    m_aggregator = std::make_unique<Aggregator>(m_allocator, nullptr, 0, construction);
}

SpeechEngine::~SpeechEngine()
{
    m_aggregator.reset();
    m_log.remListener(m_errors);
}

void SpeechEngine::configure(const char* pipeline)
{
    DataBranch configuration(m_allocator, "Configuration");
    OStringStream(configuration.appendLeaf("Language").value) << m_language.c_str();
    OStringStream(configuration.appendBranch("Developer").appendLeaf("Pipeline").value) << pipeline;
    m_aggregator->config(configuration);
}

double SpeechEngine::labelSeconds(const std::vector<std::string>& sentences)
{
    const Clock::time_point start = Clock::now();
    for (const std::string& sentence : sentences)
    {
        TokenDescriptionList input{StlAllocator<TokenDescription>(m_allocator)};
        input.emplace_back(m_allocator, "Text").fields.appendLeaf("value").value = sentence.c_str();
        TokenDescriptionList output{StlAllocator<TokenDescription>(m_allocator)};
        m_aggregator->run(input, output);
    }
    return secondsSince(start);
}

SpeechFigures SpeechEngine::speak(const std::vector<std::string>& sentences)
{
    SpeechFigures figures;
    CountingSink sink;
    for (const std::string& sentence : sentences)
    {
        const Clock::time_point run = Clock::now();
        m_aggregator->run(sentence.c_str());
        const Clock::time_point synthesis = Clock::now();
        for (std::size_t chunk = 0; chunk < m_aggregator->getSpeechChunkCount(); ++chunk)
            m_aggregator->synthesiseSpeechChunk(chunk, sink);
        figures.textSeconds += std::chrono::duration<double>(synthesis - run).count();
        figures.synthesisSeconds += secondsSince(synthesis);
    }
    figures.samples = sink.samples();
    figures.audioSeconds = static_cast<double>(sink.samples()) / m_aggregator->getSampleFreq();
    return figures;
}

double SpeechEngine::firstAudioSeconds(const std::string& sentence)
{
    CountingSink sink;
    const Clock::time_point start = Clock::now();
    m_aggregator->run(sentence.c_str());
    for (std::size_t chunk = 0; chunk < m_aggregator->getSpeechChunkCount() && sink.samples() == 0; ++chunk)
        m_aggregator->synthesiseSpeechChunk(chunk, sink);
    return std::chrono::duration<double>(sink.firstBlock() - start).count();
}

} }
