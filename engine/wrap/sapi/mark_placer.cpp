/*
 * Matches a text's marks to word starts in order. The deque holds the marks not yet placed. Place
 * consumes them chunk by chunk, and Rest puts whatever remains at one sample.
 */
#include <sapi/mark_placer.h>

#include <algorithm>

namespace sapi {

MarkPlacer::MarkPlacer(const std::vector<TextMark>& marks) : m_pending(marks.begin(), marks.end())
{
}

ChunkMarks MarkPlacer::Place(const tts::engine::WordStarts& words)
{
    ChunkMarks placed;
    auto word = words.begin();
    while (!m_pending.empty())
    {
        const TextMark& mark = m_pending.front();
        // The search goes on from the word the previous mark matched, so several marks can share
        // one word. A mark with a smaller offset than the one before it still lands no earlier.
        // Word starts with a negative text position are skipped.
        word = std::find_if(word, words.end(), [&mark](const tts::engine::WordStart& start) {
            return start.textPosition >= 0 && static_cast<std::size_t>(start.textPosition) >= mark.offset;
        });
        // A mark beyond this chunk's last word stays pending for the next chunk.
        if (word == words.end())
            break;
        placed.push_back(ChunkMark{mark.name, word->sample});
        m_pending.pop_front();
    }
    return placed;
}

ChunkMarks MarkPlacer::Rest(std::size_t sample)
{
    ChunkMarks rest;
    for (const TextMark& mark : m_pending)
        rest.push_back(ChunkMark{mark.name, sample});
    m_pending.clear();
    return rest;
}

}
