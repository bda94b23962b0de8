/*
 * Carries audio from the engine to an ISynthesiseEventSink. Word starts become marks in the
 * stream, and samples pass through the trimming and volume stream. Each non-empty piece and its
 * marks go to the sink. Once the sink refuses a chunk, delivery stops and every later call returns
 * false.
 */
#include <sapi/speech_delivery.h>

namespace sapi {

SpeechDelivery::SpeechDelivery(MarkPlacer& marks, const audio::TrimSettings& trim, unsigned outputFrequency,
                               float volume, ISynthesiseEventSink& sink)
    : m_marks(marks), m_stream(trim, outputFrequency, volume), m_sink(sink)
{
}

void SpeechDelivery::onWordStarts(const tts::engine::WordStarts& words)
{
    m_stream.addMarks(m_marks.Place(words));
}

bool SpeechDelivery::onSpeechSamples(const Samples& samples)
{
    if (m_stopped)
        return false;
    audio::StreamPiece piece;
    m_stream.push(samples.data(), samples.size(), piece);
    Hand(piece);
    return !m_stopped;
}

bool SpeechDelivery::Finish()
{
    if (m_stopped)
        return false;
    audio::StreamPiece piece;
    m_stream.finish(piece);
    Hand(piece);
    return !m_stopped;
}

void SpeechDelivery::Hand(audio::StreamPiece& piece)
{
    // An empty piece never reaches the sink, so it cannot stop delivery.
    if (!piece.empty())
        m_stopped = !m_sink.OnSpeechChunk(piece.audio.bytes(), piece.marks);
}

}
