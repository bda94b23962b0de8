#pragma once

#include <base/memory/stl_allocator.h>
#include <core/processor/acoustic/word_start.h>

#include <cstdint>
#include <vector>

namespace tts { namespace engine {

// Receives the samples of one speech chunk block by block, in order, as the
// synthesiser makes them.
class SpeechSampleSink
{
public:
    using Samples = std::vector<std::int16_t, StlAllocator<std::int16_t>>;

    virtual ~SpeechSampleSink() = default;

    // Where each word of the chunk begins among its samples (see WordStart),
    // in order; called once per chunk, before its first block, since the
    // durations are known before any sample is made.
    virtual void onWordStarts(const WordStarts& /*words*/) {}

    // One block of signed 16-bit samples (at most
    // LabToSpeechProcessor::kSampleBlockSize). The block is only valid during
    // the call. The result is not looked at: a sink cannot stop the synthesis
    // by it.
    virtual bool onSpeechSamples(const Samples& samples) = 0;

    // Asked between blocks: true ends the chunk's synthesis there (the
    // caller was told to stop speaking); no further block comes.
    virtual bool stopRequested() const { return false; }
};

} }
