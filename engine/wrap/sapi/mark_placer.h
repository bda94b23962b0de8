#pragma once

#include <sapi/synthesise_event_sink.h>
#include <sapi/text_marks.h>

#include <core/processor/acoustic/word_start.h>

#include <cstddef>
#include <deque>
#include <vector>

namespace sapi {

// Ties the marks of one text to the audio of its chunks, which come in
// order: a mark falls where the first word at or after it begins.
class MarkPlacer
{
public:
    explicit MarkPlacer(const std::vector<TextMark>& marks);

    // The pending marks that fall in a chunk whose words begin at `words`,
    // each at the first sample of its word; they are pending no more.
    ChunkMarks Place(const tts::engine::WordStarts& words);

    // The marks no word followed, all at `sample`; none is pending after.
    ChunkMarks Rest(std::size_t sample);

private:
    std::deque<TextMark> m_pending;
};

}
