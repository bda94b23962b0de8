#pragma once

#include <sapi/audio/chunk_stream.h>
#include <sapi/audio/trim_settings.h>
#include <sapi/mark_placer.h>
#include <sapi/synthesise_event_sink.h>

#include <core/processor/acoustic/speech_sample_sink.h>

namespace sapi {

// Takes one speech chunk from the engine as it is synthesised and hands it
// to the host in pieces as soon as they are trimmed, resampled and scaled,
// with the text's marks that fall in each. Once the host answers false
// (it wants no more) nothing more goes to it and the engine is asked to
// stop between blocks.
class SpeechDelivery : public tts::engine::SpeechSampleSink
{
public:
    SpeechDelivery(MarkPlacer& marks, const audio::TrimSettings& trim, unsigned outputFrequency, float volume,
                   ISynthesiseEventSink& sink);

    void onWordStarts(const tts::engine::WordStarts& words) override;
    bool onSpeechSamples(const Samples& samples) override;
    bool stopRequested() const override { return m_stopped; }

    // The engine is done with the chunk: hands over the rest. False when
    // the host wants no more.
    bool Finish();

private:
    void Hand(audio::StreamPiece& piece);

    MarkPlacer& m_marks;
    audio::ChunkStream m_stream;
    ISynthesiseEventSink& m_sink;
    bool m_stopped = false;
};

}
