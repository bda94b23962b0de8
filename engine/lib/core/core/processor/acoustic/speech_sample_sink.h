#pragma once

#include <base/memory/stl_allocator.h>

#include <cstdint>
#include <vector>

namespace tts { namespace engine {

// Receives the samples of one speech chunk block by block, in order.
class SpeechSampleSink
{
public:
    using Samples = std::vector<std::int16_t, StlAllocator<std::int16_t>>;

    virtual ~SpeechSampleSink() = default;

    // One block of signed 16-bit samples (at most
    // LabToSpeechProcessor::kSampleBlockSize). The block is only valid during
    // the call. The result is not looked at: a sink cannot stop the synthesis.
    virtual bool onSpeechSamples(const Samples& samples) = 0;
};

} }
