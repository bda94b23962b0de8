#pragma once

#include <base/memory/stl_allocator.h>
#include <base/string/string.h>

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

// Replaces the content of `chunks` by the label lines and text positions of
// the list's Lab tokens, cut wherever two pause labels follow each other: the first pause
// ends one chunk and the second begins the next. A list without Lab tokens
// gives one empty chunk. Strings are made with `allocator`.
void cutSpeechChunks(const TokenList& list, AllocatorBase& allocator, SpeechChunks& chunks);

} } }
