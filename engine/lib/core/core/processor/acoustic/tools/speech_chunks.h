#pragma once

#include <base/memory/stl_allocator.h>
#include <base/string/string.h>

#include <vector>

namespace tts { namespace engine {

class AllocatorBase;
class TokenList;

namespace labToSpeech {

// The label lines of one stretch of speech, in list order.
using SpeechChunk = std::vector<String, StlAllocator<String>>;
using SpeechChunks = std::vector<SpeechChunk, StlAllocator<SpeechChunk>>;

// Replaces the content of `chunks` by the label lines of the list's Lab
// tokens, cut wherever two pause labels follow each other: the first pause
// ends one chunk and the second begins the next. A list without Lab tokens
// gives one empty chunk. Strings are made with `allocator`.
void cutSpeechChunks(const TokenList& list, AllocatorBase& allocator, SpeechChunks& chunks);

} } }
