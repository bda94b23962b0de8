/*
 * Streams synthesised chunks into a WAV writer. writeChunk has the aggregator synthesise into this
 * object as its sink, and onSpeechSamples passes the samples on and keeps the first write failure.
 * writeChunk rethrows that failure afterwards.
 */
#include "speech_streamer.h"

namespace veltra {

SpeechStreamer::SpeechStreamer(tts::engine::Aggregator& aggregator, WavWriter& writer)
    : m_aggregator(aggregator)
    , m_writer(writer)
{
}

void SpeechStreamer::writeChunk(std::size_t index)
{
    m_aggregator.synthesiseSpeechChunk(index, *this);
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void SpeechStreamer::writeAll()
{
    const std::size_t count = m_aggregator.getSpeechChunkCount();
    for (std::size_t i = 0; i < count; ++i)
        writeChunk(i);
}

bool SpeechStreamer::onSpeechSamples(const Samples& samples)
{
    // Once a write has failed, returning false drops the rest of the chunk.
    if (m_failure)
        return false;
    try
    {
        m_writer.write(samples.data(), samples.size());
    }
    catch (const WavWriteError&)
    {
        m_failure = std::current_exception();
    }
    return !m_failure;
}

}
