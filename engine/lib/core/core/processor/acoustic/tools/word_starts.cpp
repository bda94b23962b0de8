/*
 * Turns a chunk's text positions and label lengths into word starts by adding up the lengths of
 * the labels before each one.
 */
#include <core/processor/acoustic/tools/word_starts.h>

#include <algorithm>

namespace tts { namespace engine { namespace labToSpeech {

namespace {

constexpr int kNoPosition = -1;

}

void appendWordStarts(const SpeechChunk& chunk, const std::vector<std::size_t>& labelSamples, WordStarts& words)
{
    int lastPosition = kNoPosition;
    // The start of label i: lengths 100, 80 and 120 give starts 0, 100 and 180.
    std::size_t sample = 0;
    // Labels past the shorter of the two lists are ignored.
    const std::size_t count = std::min(chunk.textPositions.size(), labelSamples.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const int position = chunk.textPositions[i];
        if (position != kNoPosition && position != lastPosition)
        {
            words.push_back(WordStart{position, sample});
            lastPosition = position;
        }
        sample += labelSamples[i];
    }
}

} } }
