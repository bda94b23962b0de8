/*
 * Streams one chunk through trimming, resampling and volume scaling as blocks arrive, and hands
 * out each mark once its output position can no longer move. push and finish both rebuild
 * m_trimmed and m_resampled and then call give; finish flushes both stages.
 */
#include <sapi/audio/chunk_stream.h>

#include <sapi/audio/volume.h>

#include <algorithm>

namespace sapi { namespace audio {

ChunkStream::ChunkStream(const TrimSettings& trim, unsigned outputFrequency, float volume)
    : m_trimmer(trim), m_resampler(trim.frequency, outputFrequency), m_volume(volume)
{
}

void ChunkStream::addMarks(const ChunkMarks& marks)
{
    m_marks.insert(m_marks.end(), marks.begin(), marks.end());
}

void ChunkStream::push(const short* samples, std::size_t count, StreamPiece& piece)
{
    m_trimmed.clear();
    m_trimmer.push(samples, count, m_trimmed);
    m_resampled.clear();
    m_resampler.push(m_trimmed.data(), m_trimmed.size(), m_resampled);
    give(piece, false);
}

void ChunkStream::finish(StreamPiece& piece)
{
    m_trimmed.clear();
    m_trimmer.finish(m_trimmed);
    m_resampled.clear();
    m_resampler.push(m_trimmed.data(), m_trimmed.size(), m_resampled);
    m_resampler.finish(m_resampled);
    give(piece, true);
}

void ChunkStream::give(StreamPiece& piece, bool last)
{
    // given() counts all output so far, so this is the index of the piece's first sample in the
    // resampled chunk: with 300 given and 100 new samples, it is 200.
    const std::size_t pieceStart = m_resampler.given() - m_resampled.size();
    for (const short sample : m_resampled)
        piece.audio.append(Scaled(sample, m_volume));
    std::size_t place = 0;
    // Marks leave in order and stop at the first one whose place is not final or lies past the
    // output given so far; that mark and those after it wait for a later piece.
    while (!m_marks.empty() && finalPlace(m_marks.front().sample, last, place) && (last || place < m_resampler.given()))
    {
        ChunkMark& mark = m_marks.front();
        mark.sample = place - std::min(place, pieceStart);
        piece.marks.push_back(std::move(mark));
        m_marks.pop_front();
    }
}

bool ChunkStream::finalPlace(std::size_t sample, bool last, std::size_t& place) const
{
    if (!m_trimmer.startKnown())
        return false;
    // Samples cut from the start shift every mark left, and a mark inside the cut part lands on 0.
    const std::size_t inTrimmed = sample - std::min(sample, m_trimmer.removedFromStart());
    if (last)
    {
        // Marks past the end of the audio stand at its end.
        const std::size_t trimmedLength = m_trimmer.passed();
        place = std::min(m_resampler.resampledPosition(std::min(inTrimmed, trimmedLength)), m_resampler.given());
        return true;
    }
    // Until the chunk ends, only a place among the samples resampled so
    // far is sure; a later one lands at or after the output given so far.
    if (inTrimmed >= m_resampler.received())
        return false;
    place = m_resampler.resampledPosition(inTrimmed);
    return true;
}

} }
