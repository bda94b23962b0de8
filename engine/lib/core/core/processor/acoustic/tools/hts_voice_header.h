#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tts { namespace engine { namespace labToSpeech {

// The header of a voice file read the way hts_engine 1.10 reads it: the
// line [GLOBAL], key lines up to [STREAM], to [POSITION] and to [DATA], after
// which the data of the voice's files begins. Values are views into the
// voice; a key given twice keeps its last value and an absent one reads as
// empty, as the synthesiser has them. Per-stream keys ("VECTOR_LENGTH[LF0]:1")
// go to the first stream of that name.
class HtsVoiceHeader
{
public:
    // The synthesiser makes speech from two or three streams.
    static constexpr std::size_t kMaxStreams = 3;

    enum class Section
    {
        Global,
        Stream,
        Position,
    };

    struct Global
    {
        std::string_view samplingFrequency;
        std::string_view framePeriod;
        std::string_view stateCount;
        std::string_view streamCount;
        std::string_view streamType;
        std::string_view gvOffContext;
        // Positions "first-last" in the data.
        std::string_view durationPdf;
        std::string_view durationTree;
    };

    struct Stream
    {
        std::string_view name;
        std::string_view vectorLength;
        // A flag is set when its value begins with "1".
        std::string_view isMsd;
        std::string_view windowCount;
        std::string_view usesGv;
        // The synthesiser reads the first stream's option without asking
        // whether there is one.
        std::optional<std::string_view> option;
        // Positions: one "first-last" per window, separated by ",", and one
        // for each of the other files.
        std::string_view windows;
        std::string_view pdf;
        std::string_view tree;
        std::string_view gvPdf;
        std::string_view gvTree;
    };

    explicit HtsVoiceHeader(std::string_view voice);

    // Why the header cannot be read, or null. A header line must fit the
    // synthesiser's line buffer and be text; NUM_STREAMS must be 2 or 3 and
    // STREAM_TYPE name as many streams.
    const char* problem() const { return m_problem; }

    const Global& global() const { return m_global; }
    std::size_t streamCount() const { return m_streamCount; }
    const Stream& stream(std::size_t index) const { return m_streams[index]; }
    // The bytes after the [DATA] line, which the positions count from.
    std::string_view data() const { return m_data; }

private:
    // Reads the key lines of a section up to the line `end`.
    bool readSection(Section section, std::string_view end);
    std::optional<std::string_view> nextLine();
    void readKeys(Section section, std::string_view line);
    bool findStreams();
    bool fail(const char* problem);

    std::string_view m_voice;
    std::size_t m_index = 0;
    Global m_global;
    std::size_t m_streamCount = 0;
    std::array<Stream, kMaxStreams> m_streams;
    std::string_view m_data;
    const char* m_problem = nullptr;
};

} } }
