#pragma once

#include <base/memory/stl_allocator.h>
#include <base/string/string.h>

#include <cstddef>
#include <vector>

namespace tts { namespace engine {

class AllocatorBase;
class TokenList;

namespace labToSpeech {

// One stretch of speech: its label lines in list order and, label by label,
// the text position of the word each sounds (LabToken::textPosition).
struct SpeechChunk
{
    explicit SpeechChunk(const StlAllocator<SpeechChunk>& allocator)
        : labels(StlAllocator<String>(allocator))
        , textPositions(StlAllocator<int>(allocator))
    {
    }

    std::vector<String, StlAllocator<String>> labels;
    std::vector<int, StlAllocator<int>> textPositions;
};

using SpeechChunks = std::vector<SpeechChunk, StlAllocator<SpeechChunk>>;

// The most labels of one chunk. The synthesiser holds the states and
// parameters of a whole chunk while it speaks it (some kilobytes a frame),
// so a chunk's length bounds that memory; 400 labels are about half a
// minute of speech, more than a long sentence of ordinary text.
constexpr std::size_t kMaxChunkLabels = 400;

// Appends to `chunks` the label lines and text positions of the list's Lab
// tokens, cut wherever two pause labels follow each other: the first pause
// ends one chunk and the second begins the next. A stretch longer than
// kMaxChunkLabels is cut after its last pause within the limit, else before
// the first label of its last word (a label's word is its text position),
// else at the limit. A list without Lab tokens gives one empty chunk.
// Strings are made with `allocator`.
void appendSpeechChunks(const TokenList& list, AllocatorBase& allocator, SpeechChunks& chunks);

} } }
