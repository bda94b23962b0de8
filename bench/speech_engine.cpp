/*
 * Wraps one engine aggregator, built from the database connection string, to time each stage a
 * host goes through: configuration, text-to-label runs, plain text runs and synthesis of speech
 * chunks. The aggregator keeps state between calls: a text run leaves the speech chunks that the
 * following synthesis calls read by index. Synthesis goes into a counting sink, which keeps the
 * sample count and the moment a target count was first reached, so first-audio times end at that
 * moment rather than when synthesis returns.
 */
#include "speech_engine.h"

#include "stopwatch.h"

#include <base/data_branch.h>
#include <base/string/istring_stream.h>
#include <core/data/token_description.h>
#include <core/processor/acoustic/speech_sample_sink.h>

#include <iostream>
#include <limits>
#include <stdexcept>

using namespace tts::engine;

namespace veltra { namespace bench {

namespace {

// Counts the samples and notes when the count first reached the target;
// from then on it asks the synthesis to stop, when told to.
class CountingSink : public SpeechSampleSink
{
public:
    explicit CountingSink(std::size_t target = std::numeric_limits<std::size_t>::max(), bool stopAtTarget = false)
        : m_target(target), m_stopAtTarget(stopAtTarget)
    {
    }

    bool onSpeechSamples(const Samples& samples) override
    {
        // The time is taken only on the call that crosses the target, so later calls keep the
        // first crossing; with the default target, the largest size, it is in practice never
        // reached.
        const bool before = reachedTarget();
        m_samples += samples.size();
        if (!before && reachedTarget())
            m_reached = Clock::now();
        return true;
    }

    // A stop is asked for only by a sink built with stopAtTarget, as firstAudioSeconds builds it;
    // speak and wholeSpeechSeconds use the default sink, which never asks.
    bool stopRequested() const override { return m_stopAtTarget && reachedTarget(); }

    bool reachedTarget() const { return m_samples >= m_target; }
    std::size_t samples() const { return m_samples; }
    Clock::time_point reached() const { return m_reached; }

private:
    const std::size_t m_target;
    const bool m_stopAtTarget;
    std::size_t m_samples = 0;
    Clock::time_point m_reached;
};

// A one-element input: a "Text" description whose "value" leaf holds the sentence, the form the
// label runs pass to the aggregator.
TokenDescriptionList textInput(AllocatorBase& allocator, const std::string& sentence)
{
    TokenDescriptionList input{StlAllocator<TokenDescription>(allocator)};
    input.emplace_back(allocator, "Text").fields.appendLeaf("value").value = sentence.c_str();
    return input;
}

}

SpeechEngine::SpeechEngine(const std::string& database)
    : m_log(m_allocator)
    , m_errors(m_allocator, std::cerr, SEVERITY_ERROR)
{
    m_log.addListener(m_errors);
    DataBranch construction(m_allocator, "Construction");
    OStringStream(construction.appendLeaf("ConnectionString").value) << database.c_str();
    m_aggregator = std::make_unique<Aggregator>(m_allocator, nullptr, 0, construction);
}

SpeechEngine::~SpeechEngine()
{
    // The aggregator is destroyed before the error listener is removed, so the listener stays on
    // the log for as long as the aggregator exists.
    m_aggregator.reset();
    m_log.remListener(m_errors);
}

double SpeechEngine::configure(const EngineSettings& settings)
{
    DataBranch configuration(m_allocator, "Configuration");
    OStringStream(configuration.appendLeaf("Language").value) << settings.language.c_str();
    DataBranch& developer = configuration.appendBranch("Developer");
    OStringStream(developer.appendLeaf("Pipeline").value) << settings.pipeline.c_str();
    OStringStream(developer.appendLeaf("UseMorphForSynt").value) << settings.morphology;
    DataBranch& user = configuration.appendBranch("User");
    OStringStream(user.appendLeaf("Rate").value) << settings.rate;
    OStringStream(user.appendLeaf("Pitch").value) << settings.pitch;
    OStringStream(user.appendLeaf("SpeakPunc").value) << settings.speakPunctuation;
    // Only the aggregator's config call is timed, not building the configuration branch.
    const Clock::time_point start = Clock::now();
    m_aggregator->config(configuration);
    return secondsSince(start);
}

double SpeechEngine::labelSeconds(const std::vector<std::string>& sentences)
{
    const Clock::time_point start = Clock::now();
    for (const std::string& sentence : sentences)
    {
        // A fresh output list for each sentence, made inside the timed loop; its contents are
        // thrown away.
        TokenDescriptionList output{StlAllocator<TokenDescription>(m_allocator)};
        m_aggregator->run(textInput(m_allocator, sentence), output);
    }
    return secondsSince(start);
}

std::vector<LabelChunk> SpeechEngine::labelChunks(const std::vector<std::string>& sentences)
{
    std::vector<LabelChunk> chunks;
    for (const std::string& sentence : sentences)
    {
        TokenDescriptionList output{StlAllocator<TokenDescription>(m_allocator)};
        m_aggregator->run(textInput(m_allocator, sentence), output);
        // Each sentence's lines are cut on their own, so no chunk spans two sentences.
        for (LabelChunk& chunk : cutIntoChunks(labelLines(output)))
            chunks.push_back(std::move(chunk));
    }
    return chunks;
}

double SpeechEngine::textRunSeconds(const std::vector<std::string>& sentences)
{
    const Clock::time_point start = Clock::now();
    for (const std::string& sentence : sentences)
        m_aggregator->run(sentence.c_str());
    return secondsSince(start);
}

SpeechFigures SpeechEngine::speak(const std::vector<std::string>& sentences)
{
    SpeechFigures figures;
    CountingSink sink;
    for (const std::string& sentence : sentences)
    {
        // The text run and the synthesis of each sentence are timed apart and summed over all
        // sentences.
        const Clock::time_point run = Clock::now();
        m_aggregator->run(sentence.c_str());
        const Clock::time_point synthesis = Clock::now();
        for (std::size_t chunk = 0; chunk < m_aggregator->getSpeechChunkCount(); ++chunk)
            m_aggregator->synthesiseSpeechChunk(chunk, sink);
        figures.textSeconds += secondsBetween(run, synthesis);
        figures.synthesisSeconds += secondsSince(synthesis);
    }
    figures.samples = sink.samples();
    // The sample count over the sample frequency, e.g. 44,100 samples at 22,050 per second give 2
    // s.
    figures.audioSeconds = static_cast<double>(sink.samples()) / m_aggregator->getSampleFreq();
    return figures;
}

double SpeechEngine::firstAudioSeconds(const std::string& sentence, std::size_t samples)
{
    CountingSink sink(samples, true);
    const Clock::time_point start = Clock::now();
    m_aggregator->run(sentence.c_str());
    // Chunks stop being started once the target is reached, and within a chunk the sink asks the
    // synthesis to stop.
    for (std::size_t chunk = 0; chunk < m_aggregator->getSpeechChunkCount() && !sink.reachedTarget(); ++chunk)
        m_aggregator->synthesiseSpeechChunk(chunk, sink);
    // All chunks were synthesised without reaching the target, so there is no first-audio time to
    // give.
    if (!sink.reachedTarget())
        throw std::runtime_error("The speech of \"" + sentence + "\" is shorter than the first-audio mark.");
    // Ends at the moment the target was crossed, not when synthesis returned.
    return secondsBetween(start, sink.reached());
}

double SpeechEngine::wholeSpeechSeconds(const std::string& sentence)
{
    // A sink that never stops, so the whole speech of the sentence is synthesised and timed from
    // the start of the run.
    CountingSink sink;
    const Clock::time_point start = Clock::now();
    m_aggregator->run(sentence.c_str());
    for (std::size_t chunk = 0; chunk < m_aggregator->getSpeechChunkCount(); ++chunk)
        m_aggregator->synthesiseSpeechChunk(chunk, sink);
    return secondsSince(start);
}

} }
