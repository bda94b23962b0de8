#pragma once

#include <core/processor/acoustic/tools/speech_chunks.h>
#include <core/processor/acoustic/word_start.h>

#include <cstddef>
#include <vector>

namespace tts { namespace engine { namespace labToSpeech {

// Appends to `words` the start of every word the chunk sounds, in order:
// a word begins at a label whose text position is set and differs from the
// last position set before it in the chunk (the words a number becomes
// share its position and begin once). `labelSamples[i]` is the length of
// label i in samples.
void appendWordStarts(const SpeechChunk& chunk, const std::vector<std::size_t>& labelSamples, WordStarts& words);

} } }
