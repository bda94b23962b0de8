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

// Receives the audio of a text as the engine wrapper makes it, in pieces
// (a speech chunk may come in several): 16-bit little-endian mono samples
// at the output frequency, with the marks of the text that fall in the
// piece, at samples counted from the piece's start. Marks that fall in no
// audio (the text ends before them, or its audio was trimmed away) come in
// a piece without samples.
class ISynthesiseEventSink
{
public:
    // False stops the synthesis and the delivery of the rest of the text.
    virtual bool OnSpeechChunk(const std::vector<std::uint8_t>& bytes, const ChunkMarks& marks) = 0;

protected:
    ~ISynthesiseEventSink() = default;
};

}
