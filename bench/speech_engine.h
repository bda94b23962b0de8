#pragma once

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

// The engine as the voice front-end hosts it: the process-wide allocator and
// log (errors go to standard error) and one aggregator over the database,
// given one sentence a run.
class SpeechEngine
{
public:
    SpeechEngine(const std::string& database, const std::string& language);
    ~SpeechEngine();

    // "TextToLabs" or "TextToSpeech".
    void configure(const char* pipeline);

    // Seconds the token-level runs of the sentences take (pipeline "TextToLabs").
    double labelSeconds(const std::vector<std::string>& sentences);

    // Speaks the sentences chunk by chunk with the streaming form; the
    // samples are counted, never kept (pipeline "TextToSpeech").
    SpeechFigures speak(const std::vector<std::string>& sentences);

    // Seconds from the start of a run of `sentence` to the first block of
    // samples of its first chunk (pipeline "TextToSpeech").
    double firstAudioSeconds(const std::string& sentence);

private:
    tts::engine::DefaultAllocator m_allocator;
    tts::engine::Log m_log;
    tts::engine::OStreamLogListener m_errors;
    std::string m_language;
    std::unique_ptr<tts::engine::Aggregator> m_aggregator;
};

} }
