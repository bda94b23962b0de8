#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sapi {

// A mark of the text reached in a chunk: its name and the sample, counted
// from the chunk's start, where the speech that follows the mark begins.
struct ChunkMark
{
    std::wstring name;
    std::size_t sample = 0;
};

using ChunkMarks = std::vector<ChunkMark>;

// Receives the audio of a text as the engine wrapper finishes it, chunk by
// chunk: 16-bit little-endian mono samples at the output frequency, with
// the marks of the text that fall in the chunk. Marks that fall in no
// audio (the text ends before them, or its audio was trimmed away) come in
// a chunk without samples.
class ISynthesiseEventSink
{
public:
    // False stops the delivery of the text's remaining chunks.
    virtual bool OnSpeechChunk(const std::vector<std::uint8_t>& bytes, const ChunkMarks& marks) = 0;

protected:
    ~ISynthesiseEventSink() = default;
};

}
