/*
 * Splits a voice's header into lines and records each known key's value as a view into the voice
 * text. The constructor needs [GLOBAL] first, then reads the sections in order, each up to the
 * exact line that opens the next. findStreams runs between [GLOBAL] and [STREAM], since stream
 * keys are matched by the names NUM_STREAMS and STREAM_TYPE give. What follows [DATA] becomes the
 * data.
 */
#include <core/processor/acoustic/tools/hts_voice_header.h>

#include <core/processor/acoustic/tools/hts_text.h>

#include <algorithm>

namespace tts { namespace engine { namespace labToSpeech {

namespace {

using Section = HtsVoiceHeader::Section;

// The keys of the whole voice; the synthesiser takes the value after the
// key, and only in the key's own section.
const struct
{
    Section section;
    std::string_view key;
    // A member pointer, so readKeys writes the value into m_global through the table.
    std::string_view HtsVoiceHeader::Global::*value;
} kGlobalKeys[] = {
    {Section::Global, "SAMPLING_FREQUENCY:", &HtsVoiceHeader::Global::samplingFrequency},
    {Section::Global, "FRAME_PERIOD:", &HtsVoiceHeader::Global::framePeriod},
    {Section::Global, "NUM_STATES:", &HtsVoiceHeader::Global::stateCount},
    {Section::Global, "NUM_STREAMS:", &HtsVoiceHeader::Global::streamCount},
    {Section::Global, "STREAM_TYPE:", &HtsVoiceHeader::Global::streamType},
    {Section::Global, "GV_OFF_CONTEXT:", &HtsVoiceHeader::Global::gvOffContext},
    {Section::Position, "DURATION_PDF:", &HtsVoiceHeader::Global::durationPdf},
    {Section::Position, "DURATION_TREE:", &HtsVoiceHeader::Global::durationTree},
};

// The keys of one stream, followed by its name in brackets and ":".
const struct
{
    Section section;
    std::string_view key;
    std::string_view HtsVoiceHeader::Stream::*value;
} kStreamKeys[] = {
    {Section::Stream, "VECTOR_LENGTH[", &HtsVoiceHeader::Stream::vectorLength},
    {Section::Stream, "IS_MSD[", &HtsVoiceHeader::Stream::isMsd},
    {Section::Stream, "NUM_WINDOWS[", &HtsVoiceHeader::Stream::windowCount},
    {Section::Stream, "USE_GV[", &HtsVoiceHeader::Stream::usesGv},
    {Section::Position, "STREAM_WIN[", &HtsVoiceHeader::Stream::windows},
    {Section::Position, "STREAM_PDF[", &HtsVoiceHeader::Stream::pdf},
    {Section::Position, "STREAM_TREE[", &HtsVoiceHeader::Stream::tree},
    {Section::Position, "GV_PDF[", &HtsVoiceHeader::Stream::gvPdf},
    {Section::Position, "GV_TREE[", &HtsVoiceHeader::Stream::gvTree},
};

// The one stream key whose absence the synthesiser does not survive.
constexpr std::string_view kOptionKey = "OPTION[";

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

}

// All values are views into voice, so that text must outlive the header.
HtsVoiceHeader::HtsVoiceHeader(std::string_view voice) : m_voice(voice)
{
    const std::optional<std::string_view> first = nextLine();
    // Blank lines before it are skipped, but the line must equal "[GLOBAL]" exactly; "[GLOBAL]\r"
    // fails.
    if (!first || *first != "[GLOBAL]")
    {
        // A line too long or holding NUL has set its own problem already, which is kept.
        if (!m_problem)
            fail("the voice does not begin with [GLOBAL]");
        return;
    }
    // The synthesiser reads the sections in this order, each up to the
    // line that begins the next one, and the streams' names between them.
    if (readSection(Section::Global, "[STREAM]") && findStreams() && readSection(Section::Stream, "[POSITION]") &&
        readSection(Section::Position, "[DATA]"))
        m_data = m_voice.substr(m_index);
}

bool HtsVoiceHeader::readSection(Section section, std::string_view end)
{
    while (const std::optional<std::string_view> line = nextLine())
    {
        if (*line == end)
            return true;
        // Lines that match no key are ignored, and a later line with the same key overwrites an
        // earlier one.
        readKeys(section, *line);
    }
    // Reached when the text ends before `end` or a line is refused; a problem nextLine recorded is
    // not replaced here.
    return m_problem || fail("the header lacks its [STREAM], [POSITION] or [DATA] line");
}

std::optional<std::string_view> HtsVoiceHeader::nextLine()
{
    while (m_index < m_voice.size() && m_voice[m_index] == '\n')
        ++m_index;
    if (m_index >= m_voice.size())
        return std::nullopt;
    // A last line without '\n' ends with the text; min turns npos into the text's size.
    const std::size_t end = std::min(m_voice.find('\n', m_index), m_voice.size());
    const std::string_view line = m_voice.substr(m_index, end - m_index);
    m_index = std::min(end + 1, m_voice.size());
    // The line without its '\n' must fit 1023 bytes, so a 1024-byte line fails.
    if (line.size() > kHtsLongestText)
    {
        fail("a header line is longer than the synthesiser's line buffer");
        return std::nullopt;
    }
    if (line.find('\0') != std::string_view::npos || line.find('\xFF') != std::string_view::npos)
    {
        fail("a header line holds a NUL or 0xFF byte");
        return std::nullopt;
    }
    return line;
}

void HtsVoiceHeader::readKeys(Section section, std::string_view line)
{
    for (const auto& key : kGlobalKeys)
    {
        if (key.section == section && startsWith(line, key.key))
        {
            m_global.*key.value = line.substr(key.key.size());
            return;
        }
    }
    const bool isOption = section == Section::Stream && startsWith(line, kOptionKey);
    const auto key = std::find_if(std::begin(kStreamKeys), std::end(kStreamKeys), [&](const auto& candidate) {
        return candidate.section == section && startsWith(line, candidate.key);
    });
    if (!isOption && key == std::end(kStreamKeys))
        return;
    // Past "KEY[", htsItem takes the name up to ']' and leaves index on what follows:
    // "VECTOR_LENGTH[MCP]:35" gives name "MCP", index on ':' and value "35".
    std::size_t index = isOption ? kOptionKey.size() : key->key.size();
    const std::string_view name = htsItem(line, index, ']');
    if (name.empty() || index >= line.size() || line[index] != ':')
        return;
    // Only streams named in STREAM_TYPE take values; an unknown name drops the line, and with a
    // repeated name the first stream takes it.
    const auto stream = std::find_if(m_streams.begin(), m_streams.begin() + m_streamCount,
                                     [name](const Stream& candidate) { return candidate.name == name; });
    if (stream == m_streams.begin() + m_streamCount)
        return;
    const std::string_view value = line.substr(index + 1);
    if (isOption)
        stream->option = value;
    else
        (*stream).*key->value = value;
}

bool HtsVoiceHeader::findStreams()
{
    int count = 0;
    // A count that overflows an int fails too, since htsNumber refuses it.
    if (!htsNumber(m_global.streamCount, count) || count < 2 || count > static_cast<int>(kMaxStreams))
        return fail("NUM_STREAMS is not 2 or 3");
    m_streamCount = static_cast<std::size_t>(count);
    std::size_t index = 0;
    for (std::size_t i = 0; i < m_streamCount; ++i)
    {
        // "MCP,LF0,LPF" names three streams in order; names past the count are ignored.
        m_streams[i].name = htsItem(m_global.streamType, index, ',');
        if (m_streams[i].name.empty())
            return fail("STREAM_TYPE names fewer streams than NUM_STREAMS");
    }
    return true;
}

bool HtsVoiceHeader::fail(const char* problem)
{
    // Overwrites any earlier problem and returns false, so a caller can return fail(...) directly.
    m_problem = problem;
    return false;
}

} } }
