#pragma once

#include <speech-host/wav_writer.h>

#include <aggregator/aggregator.h>
#include <core/processor/acoustic/speech_sample_sink.h>

#include <cstddef>
#include <exception>

namespace veltra {

// Writes the speech of the aggregator's last text run into a WAV writer,
// chunk by chunk: each chunk's samples reach the writer block by block as
// the chunk is synthesised, so no more than one chunk is ever held.
class SpeechStreamer : private tts::engine::SpeechSampleSink
{
public:
    SpeechStreamer(tts::engine::Aggregator& aggregator, WavWriter& writer);

    // Synthesises chunk `index` into the writer. Throws WavWriteError when
    // the writer failed; the engine's failures pass through.
    void writeChunk(std::size_t index);

    // Every chunk, in order.
    void writeAll();

private:
    // The engine does not expect its sink to throw: a failure is kept and
    // the rest of the chunk dropped, and writeChunk reports it afterwards.
    bool onSpeechSamples(const Samples& samples) override;

    tts::engine::Aggregator& m_aggregator;
    WavWriter& m_writer;
    std::exception_ptr m_failure;
};

}
