#pragma once

#include <cstddef>
#include <vector>

namespace tts { namespace engine {

// Where the audio of one word begins in a synthesised speech chunk: the
// word's position in the input text (the offset of its position token) and
// the index of its first sample, counted from the synthesiser's own
// durations of the labels before it.
struct WordStart
{
    int textPosition;
    std::size_t sample;
};

using WordStarts = std::vector<WordStart>;

} }
