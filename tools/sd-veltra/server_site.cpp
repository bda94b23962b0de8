/*
 * Receives the engine's 16-bit little-endian audio and bookmark events for one message and
 * forwards them to the server as audio blocks and index-mark events. Write appends samples to
 * m_pending, and sendBlocks cuts them into blocks, ending a block early at the place of the
 * earliest pending mark. AddEvents keeps the marks sorted by place, a mark is sent once the count
 * of sent samples reaches it, and finish flushes what is left. After a stop, or a pause seen as a
 * mark goes out, ending() is true: audio is then dropped and GetActions tells the engine to abort.
 */
#include <sd-veltra/server_site.h>

#include <sapi/platform/speech_records.h>
#include <sapi/platform/wide_string.h>

#include <algorithm>
#include <vector>

namespace veltra {

using namespace sapi::platform;

namespace {

// The engine object counts audio positions from 2.
constexpr ULONGLONG kFirstAudioPosition = 2;
constexpr USHORT kFullVolume = 100;

// A mark name on one protocol line.
std::string markName(const wchar_t* text)
{
    // A null name gives an empty mark; line feeds become spaces because a name containing one
    // would break the 700 line.
    std::string name = text ? WideToUtf8(text) : std::string();
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

}

ServerSite::ServerSite(ProtocolOutput& output, const SpeechControl& control, unsigned sampleRate,
                       std::size_t blockSamples)
    : m_output(output)
    , m_control(control)
    , m_sampleRate(sampleRate)
    , m_blockSamples(std::max<std::size_t>(blockSamples, 1))
{
}

HRESULT ServerSite::GetEventInterest(ULONGLONG* eventInterest)
{
    if (!eventInterest)
        return E_POINTER;
    *eventInterest = SPFEI(SPEI_TTS_BOOKMARK);
    return S_OK;
}

DWORD ServerSite::GetActions()
{
    return ending() ? SPVES_ABORT : SPVES_CONTINUE;
}

HRESULT ServerSite::GetVolume(USHORT* volume)
{
    if (!volume)
        return E_POINTER;
    *volume = kFullVolume;
    return S_OK;
}

HRESULT ServerSite::GetRate(LONG* rateAdjust)
{
    if (!rateAdjust)
        return E_POINTER;
    *rateAdjust = 0;
    return S_OK;
}

HRESULT ServerSite::Write(const void* buffer, ULONG byteCount, ULONG* writtenByteCount)
{
    // Two bytes make a sample, low byte first (bytes 0x34 0x12 give 0x1234); an odd last byte is
    // ignored.
    const std::size_t count = byteCount / 2;
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    for (std::size_t i = 0; i < count; ++i)
        m_pending.push_back(static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
    if (!sendBlocks(false))
        return E_FAIL;
    if (writtenByteCount)
        *writtenByteCount = byteCount;
    return S_OK;
}

HRESULT ServerSite::AddEvents(const SPEVENT* events, ULONG count)
{
    for (ULONG i = 0; i < count; ++i)
    {
        if (events[i].eEventId != SPEI_TTS_BOOKMARK)
            continue;
        const ULONGLONG offset = events[i].ullAudioStreamOffset;
        // The mark's place is the offset less the first position, with offsets at or below it
        // placed at 0; for example, offset 10 puts the mark at 8, which is later compared with the
        // count of sent samples.
        PendingMark mark{offset > kFirstAudioPosition ? offset - kFirstAudioPosition : 0,
                         markName(reinterpret_cast<const wchar_t*>(events[i].lParam))};
        // upper_bound puts a new mark after any marks with the same place, so marks at one place
        // go out in the order they arrived.
        const auto place = std::upper_bound(m_marks.begin(), m_marks.end(), mark.sample,
                                            [](std::uint64_t sample, const PendingMark& m) { return sample < m.sample; });
        m_marks.insert(place, std::move(mark));
    }
    sendReachedMarks();
    return S_OK;
}

void ServerSite::finish()
{
    // With all set, the last short block goes out too; if the speech is ending, nothing is sent
    // and ending() also skips the loop below.
    sendBlocks(true);
    while (!m_marks.empty() && !ending())
    {
        sendMark(m_marks.front().name);
        m_marks.pop_front();
    }
}

bool ServerSite::sendBlocks(bool all)
{
    std::size_t begin = 0;
    bool sending = true;
    while (sending)
    {
        sendReachedMarks();
        if (ending())
        {
            m_pending.clear();
            return false;
        }
        std::size_t end = std::min(m_pending.size(), begin + m_blockSamples);
        // A block ends where the next mark stands.
        const bool beforeMark = !m_marks.empty() && m_marks.front().sample < m_sentSamples + (end - begin);
        if (beforeMark)
            end = begin + static_cast<std::size_t>(m_marks.front().sample - m_sentSamples);
        // The audio of a block that is not full waits for more, unless a
        // mark ends it or the speech has.
        sending = end > begin && (all || beforeMark || end - begin == m_blockSamples);
        if (sending)
        {
            m_output.writeAudio(m_pending.data() + begin, end - begin, m_sampleRate);
            m_sentSamples += end - begin;
            begin = end;
        }
    }
    // Only the sent samples are dropped; a short block left unsent stays at the front of m_pending
    // until the next Write or finish.
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(begin));
    return true;
}

void ServerSite::sendReachedMarks()
{
    while (!m_marks.empty() && m_marks.front().sample <= m_sentSamples && !ending())
    {
        sendMark(m_marks.front().name);
        m_marks.pop_front();
    }
}

void ServerSite::sendMark(const std::string& name)
{
    m_output.write("700-" + name + "\n700 INDEX MARK\n");
    // A pause takes effect only here: once this mark is out, ending() turns true and no further
    // audio is sent.
    if (m_control.pauseRequested())
        m_pausedAtMark = true;
}

}
