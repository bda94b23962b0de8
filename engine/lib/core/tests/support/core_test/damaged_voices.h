/*
 * Builds broken variants of a test voice file, each paired with the problem text a voice check is
 * expected to report. VoiceEditor owns a copy of the voice and applies chained edits, each
 * returning the editor. Header edits find a line by its key at a line start. Data edits find a
 * file's byte position as the end of the "[DATA]\n" line plus the number in that file's header
 * value. damagedVoices starts a fresh editor over the intact voice for each case, so edits never
 * carry over between cases, and replace throws invalid_argument when the text it searches for is
 * absent.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace tts { namespace engine { namespace test {

// A damaged copy of a voice file and the problem the voice check names.
struct DamagedVoice
{
    std::string name;
    // The whole damaged file; it may be empty or hold only the header.
    std::string bytes;
    std::string problem;
};

// Edits of a voice file that keep the offsets of its data: header values
// are rewritten in place, data bytes overwritten.
class VoiceEditor
{
public:
    // Takes the voice by value and moves it in, so each editor edits its own copy.
    explicit VoiceEditor(std::string voice) : m_voice(std::move(voice)) {}

    // Replaces the first `from` by `to`.
    VoiceEditor& replace(const std::string& from, const std::string& to)
    {
        const std::size_t at = m_voice.find(from);
        if (at == std::string::npos)
            throw std::invalid_argument("not in the voice: " + from);
        // The file's length changes when `from` and `to` differ in size; the cases that touch data
        // pad the replacement to the same length, as "2 -0.5 0.5    " does for the 14 characters
        // of "3 -0.5 0.0 0.5".
        m_voice.replace(at, from.size(), to);
        return *this;
    }

    // Gives the header line that begins with `key` the value `value`.
    VoiceEditor& value(const std::string& key, const std::string& value)
    {
        // The value starts right after the key, so the key must include its colon, e.g.
        // "NUM_STATES:".
        const std::size_t at = lineOf(key) + key.size();
        // Everything up to the next newline is replaced; with no newline after it,
        // std::string::replace clamps the count and the value runs to the end of the file.
        m_voice.replace(at, m_voice.find('\n', at) - at, value);
        return *this;
    }

    // Overwrites the 32-bit little-endian word at `offset` bytes into the
    // file whose position is the value of `key` (e.g. "DURATION_PDF:").
    VoiceEditor& word(const std::string& key, std::size_t offset, std::uint32_t word)
    {
        const std::size_t at = fileOffset(key) + offset;
        // Least significant byte first: 0x01020304 is written as 04 03 02 01.
        for (std::size_t i = 0; i < 4; ++i)
            m_voice[at + i] = static_cast<char>(word >> (8 * i) & 0xFF);
        return *this;
    }

    VoiceEditor& number(const std::string& key, std::size_t offset, float value)
    {
        std::uint32_t bits = 0;
        // memcpy copies the float's bit pattern without breaking aliasing rules, so NaN and huge
        // values land in the file exactly.
        std::memcpy(&bits, &value, sizeof bits);
        return word(key, offset, bits);
    }

    // A reference into the editor; in edit().replace(...).bytes() the string is copied into the
    // DamagedVoice before the temporary editor is destroyed at the end of the full expression.
    const std::string& bytes() const { return m_voice; }

private:
    std::size_t lineOf(const std::string& key) const
    {
        // Searching with a leading newline matches the key only at the start of a line, which also
        // means a key on the very first line is never found.
        const std::size_t at = m_voice.find("\n" + key);
        if (at == std::string::npos)
            throw std::invalid_argument("no header line " + key);
        // Skips the newline, so the result is the first character of the key.
        return at + 1;
    }

    std::size_t fileOffset(const std::string& key) const
    {
        // The 7 is the length of "[DATA]\n"; std::stoul reads only the leading digits, so a header
        // value of "479-164" gives file position 479.
        return m_voice.find("[DATA]\n") + 7 + std::stoul(m_voice.substr(lineOf(key) + key.size()));
    }

    std::string m_voice;
};

// Damaged copies of the test voice, one for each way the synthesiser would
// end the process, overflow a buffer, allocate without bound or read outside
// its tables, with the problem the voice check names for each.
inline std::vector<DamagedVoice> damagedVoices(const std::string& voice)
{
    // Each call makes a new editor over the untouched voice.
    const auto edit = [&voice] { return VoiceEditor(voice); };
    // Problem texts shared by several cases below.
    const std::string noPosition = "a position is not a range inside the data";
    const std::string badSize = "a pdf file's size does not match its pdf counts";
    const std::string badWindow = "a window is not a coefficient count and that many coefficients";
    const std::string unreadableTree = "a tree file holds an unreadable token";
    // The word and number offsets count bytes into the named file: 4 + 5 * 4 is byte 24 of the
    // duration pdf file. The tree cases keep lengths equal: "\"C-Vowel\"\0\"dur" is built with
    // length 14 so its NUL survives, and "}" plus 38 spaces fills the 39 characters of the
    // replaced node line. "only the header" cuts the voice just before "[DATA]".
    return {
        {"empty", "", "the voice does not begin with [GLOBAL]"},
        {"placeholder", "VELTRA PLACEHOLDER VOICE: no .htsvoice file in data/voices\n", "the voice does not begin with [GLOBAL]"},
        {"no [GLOBAL]", edit().replace("[GLOBAL]", "[GLOBAM]").bytes(), "the voice does not begin with [GLOBAL]"},
        {"no [DATA]: the header runs into the data", edit().replace("[DATA]", "[DATB]").bytes(),
         "a header line holds a NUL or 0xFF byte"},
        {"only the header", voice.substr(0, voice.find("[DATA]")), "the header lacks its [STREAM], [POSITION] or [DATA] line"},
        {"a line longer than the line buffer", edit().value("COMMENT:", std::string(2000, 'x')).bytes(),
         "a header line is longer than the synthesiser's line buffer"},
        {"huge NUM_STREAMS", edit().value("NUM_STREAMS:", "999999999").bytes(), "NUM_STREAMS is not 2 or 3"},
        {"NUM_STREAMS beyond STREAM_TYPE", edit().value("NUM_STREAMS:", "3").bytes(),
         "STREAM_TYPE names fewer streams than NUM_STREAMS"},
        {"no sampling frequency", edit().value("SAMPLING_FREQUENCY:", "0").bytes(), "SAMPLING_FREQUENCY is not between 1 and 192000"},
        {"negative frame period", edit().value("FRAME_PERIOD:", "-240").bytes(), "FRAME_PERIOD is not between one sample and one second"},
        {"no states", edit().value("NUM_STATES:", "0").bytes(), "NUM_STATES is not positive"},
        {"more states than the durations hold", edit().value("NUM_STATES:", "6").bytes(), badSize},
        {"an unclosed GV_OFF_CONTEXT", edit().replace("\nCOMMENT:", "\nGV_OFF_CONTEXT:\"*-pau+*\nCOMMENT:").bytes(),
         "GV_OFF_CONTEXT does not read as a question"},
        {"negative VECTOR_LENGTH", edit().value("VECTOR_LENGTH[MCP]:", "-5").bytes(),
         "a stream's VECTOR_LENGTH or NUM_WINDOWS is not positive"},
        {"a log F0 vector of two", edit().value("VECTOR_LENGTH[LF0]:", "2").bytes(),
         "the second stream (log F0) has more than one coefficient"},
        {"huge NUM_WINDOWS", edit().value("NUM_WINDOWS[MCP]:", "999999999").bytes(),
         "STREAM_WIN names fewer windows than NUM_WINDOWS"},
        {"no OPTION of the first stream", edit().replace("OPTION[MCP]:", "OPTION[XYZ]:").bytes(), "the first stream has no OPTION"},
        {"a negative GAMMA", edit().value("OPTION[MCP]:", "ALPHA=0.55,GAMMA=-1").bytes(), "GAMMA is not between 0 and 64"},
        {"global variance without its pdfs", edit().value("USE_GV[MCP]:", "1").bytes(),
         "GV_PDF is missing for a stream that uses global variance"},
        {"a range beyond the end", edit().value("STREAM_TREE[LF0]:", "3658-999999").bytes(), noPosition},
        {"a range ending before it begins", edit().value("DURATION_TREE:", "479-164").bytes(), noPosition},
        {"a range of one number", edit().value("STREAM_PDF[MCP]:", "552").bytes(), noPosition},
        {"no duration pdfs", edit().value("DURATION_PDF:", "").bytes(), "DURATION_PDF is missing"},
        {"no stream pdfs", edit().replace("STREAM_PDF[MCP]", "STREAM_PDF[MCX]").bytes(), "STREAM_PDF is missing"},
        {"a zero pdf count", edit().word("DURATION_PDF:", 0, 0).bytes(), "a pdf count is zero"},
        {"a zero pdf count of a stream", edit().word("STREAM_PDF[MCP]:", 8, 0).bytes(), "a pdf count is zero"},
        {"a huge pdf count", edit().word("DURATION_PDF:", 0, 0xFFFFFFFF).bytes(), badSize},
        {"a window count beyond its coefficients", edit().replace("3 1.0 -2.0 1.0", "9 1.0 -2.0 1.0").bytes(), badWindow},
        {"a negative window count", edit().replace("1 1.0\n", "-11.0\n").bytes(), badWindow},
        {"a window of two coefficients", edit().replace("3 -0.5 0.0 0.5", "2 -0.5 0.5    ").bytes(),
         "a window has an even number of coefficients"},
        {"a leaf beyond the pdf count", edit().replace("\"dur_s2_4\"", "\"dur_s2_9\"").bytes(),
         "a tree leaf names a pdf beyond its tree's pdf count"},
        {"a leaf of pdf 0", edit().replace("\"dur_s2_4\"", "\"dur_s2_0\"").bytes(), "a tree branch leads to no leaf"},
        {"an unclosed quote in a tree", edit().replace("\"dur_s2_4\"", "\"dur_s2_4 ").bytes(), unreadableTree},
        {"a NUL in a tree", edit().replace("\"C-Vowel\" \"dur", std::string("\"C-Vowel\"\0\"dur", 14)).bytes(), unreadableTree},
        {"an unclosed pattern list", edit().replace("{*}[2]", "{*][2]").bytes(), "a tree's label patterns are not closed"},
        {"no tree for every label", edit().replace("{*}[2]", "{x}[2]").bytes(), "a state has no tree for every label"},
        {"a branch without its node line", edit().replace("  -2 \"B-Stressed\" \"dur_s2_3\" \"dur_s2_4\"",
                                                          "}" + std::string(38, ' ')).bytes(),
         "a tree branch leads to no leaf"},
        {"a node used before it is made", edit().replace("  -1 \"C-Vowel\"", "  -7 \"C-Vowel\"").bytes(),
         "a tree node is used before it is made"},
        {"an endless duration", edit().number("DURATION_PDF:", 4, 1e30f).bytes(),
         "a duration mean is not a number of frames up to 10 seconds"},
        {"a duration that is no number", edit().number("DURATION_PDF:", 8, std::numeric_limits<float>::quiet_NaN()).bytes(),
         "a duration mean is not a number of frames up to 10 seconds"},
        {"a zero duration variance", edit().number("DURATION_PDF:", 4 + 5 * 4, 0.0f).bytes(), "a duration variance is not positive"},
    };
}

} } }
