#pragma once

#include <cstdint>
#include <vector>

namespace sapi {

// Receives the audio of a text as the engine wrapper finishes it, chunk by
// chunk: 16-bit little-endian mono samples at the output frequency.
class ISynthesiseEventSink
{
public:
    // False stops the delivery of the text's remaining chunks.
    virtual bool OnSpeechChunk(const std::vector<std::uint8_t>& bytes) = 0;

protected:
    ~ISynthesiseEventSink() = default;
};

}
