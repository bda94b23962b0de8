#pragma once

#include "label_chunks.h"

#include <aggregator/aggregator.h>
#include <base/log/log.h>
#include <base/log/log_listener.h>
#include <base/memory/default_allocator.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace veltra { namespace bench {

// What speaking a text took and gave.
struct SpeechFigures
{
    double textSeconds = 0.0;      // runs: text to speech chunks
    double synthesisSeconds = 0.0; // chunk synthesis
    double audioSeconds = 0.0;
    std::size_t samples = 0;
};

// The engine settings of a configuration.
struct EngineSettings
{
    std::string language = "ru";
    // "TextToLabs" or "TextToSpeech".
    std::string pipeline = "TextToSpeech";
    double rate = 1.0;
    double pitch = 0.0;
    bool speakPunctuation = false;
    // Morphological analysis for the syntagmas ("UseMorphForSynt").
    bool morphology = false;
};

// The engine as the voice front-end hosts it: the process-wide allocator and
// log (errors go to standard error) and one aggregator over the database,
// given one sentence a run. Only one can live in a process at a time.
class SpeechEngine
{
public:
    explicit SpeechEngine(const std::string& database);
    ~SpeechEngine();

    // Seconds the configuration took.
    double configure(const EngineSettings& settings);

    // Seconds the token-level runs of the sentences take (pipeline "TextToLabs").
    double labelSeconds(const std::vector<std::string>& sentences);

    // The label lines of the sentences cut into speech chunks as the engine
    // cuts them, every sentence's in turn (pipeline "TextToLabs").
    std::vector<LabelChunk> labelChunks(const std::vector<std::string>& sentences);

    // Seconds the text runs of the sentences take, up to speech chunks and
    // no synthesis (pipeline "TextToSpeech").
    double textRunSeconds(const std::vector<std::string>& sentences);

    // Speaks the sentences chunk by chunk with the streaming form; the
    // samples are counted, never kept (pipeline "TextToSpeech").
    SpeechFigures speak(const std::vector<std::string>& sentences);

    // Seconds from the start of a run of `sentence` to `samples` samples
    // having reached the sink of the chunk synthesis; the sink then asks the
    // synthesis to stop (pipeline "TextToSpeech").
    double firstAudioSeconds(const std::string& sentence, std::size_t samples);

    // Seconds of a run of `sentence` and the synthesis of all its chunks.
    double wholeSpeechSeconds(const std::string& sentence);

    unsigned sampleFreq() const { return m_aggregator->getSampleFreq(); }

private:
    tts::engine::DefaultAllocator m_allocator;
    tts::engine::Log m_log;
    tts::engine::OStreamLogListener m_errors;
    std::unique_ptr<tts::engine::Aggregator> m_aggregator;
};

} }
