#pragma once

#include <sapi/audio/chunk.h>
#include <sapi/audio/stream_resampler.h>
#include <sapi/audio/stream_trimmer.h>
#include <sapi/audio/trim_settings.h>
#include <sapi/synthesise_event_sink.h>

#include <cstddef>
#include <deque>
#include <vector>

namespace sapi { namespace audio {

// The audio of a speech chunk that is ready for the host, and the marks
// that fall in it, at samples counted from its start.
struct StreamPiece
{
    Chunk<short> audio;
    ChunkMarks marks;

    bool empty() const { return audio.empty() && marks.empty(); }
};

// Passes a speech chunk that arrives a block at a time through the steps
// of a whole chunk (Chunk::trim, resample, scale) and gives it out in
// pieces that together hold exactly the audio and the marks the whole
// chunk would have: the marks, placed at samples of the synthesised chunk,
// are moved as its samples are and go with the piece they fall in (a mark
// at the end of the audio with the last piece). The output frequency is
// not below the trim settings' frequency (the front-end only raises it),
// so a mark can always wait until its place is final.
class ChunkStream
{
public:
    ChunkStream(const TrimSettings& trim, unsigned outputFrequency, float volume);

    // Marks of the chunk, in the order of their samples.
    void addMarks(const ChunkMarks& marks);

    // Takes the next samples of the chunk; `piece` receives what is ready.
    void push(const short* samples, std::size_t count, StreamPiece& piece);
    // The chunk has ended: `piece` receives the rest, every mark left too.
    void finish(StreamPiece& piece);

private:
    // Scales the resampled samples into `piece` and moves to it the marks
    // whose place is now known to be in it.
    void give(StreamPiece& piece, bool last);
    // The output sample a mark at `sample` of the synthesised chunk falls
    // on, when that is final already.
    bool finalPlace(std::size_t sample, bool last, std::size_t& place) const;

    StreamTrimmer<short> m_trimmer;
    StreamResampler<short> m_resampler;
    const float m_volume;
    std::deque<ChunkMark> m_marks;
    std::vector<short> m_trimmed;
    std::vector<short> m_resampled;
};

} }
