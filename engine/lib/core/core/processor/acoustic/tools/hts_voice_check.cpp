/*
 * Runs three stages in turn and keeps the first problem: the header parse (HtsVoiceHeader),
 * checkValues on the global and stream numbers, and checkFiles on the data the positions name.
 * checkValues stores the sampling frequency, frame period and state count that checkFiles and
 * checkDurations depend on. checkFiles sets m_data for fileAt, then checks the durations, each
 * stream's windows, pdfs and trees, and its global variance files, with checkModel matching each
 * pdf file against its HtsTreeFile.
 */
#include <core/processor/acoustic/tools/hts_voice_check.h>

#include <core/processor/acoustic/tools/hts_text.h>
#include <core/processor/acoustic/tools/hts_text_reader.h>
#include <core/processor/acoustic/tools/hts_tree_file.h>
#include <core/processor/acoustic/tools/hts_voice_header.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace tts { namespace engine { namespace labToSpeech {

namespace {

// The synthesiser numbers the emitting states from 2; durations and global
// variances have this state only.
constexpr int kFirstState = 2;

// Pdf files hold 32-bit little-endian counts and floats.
constexpr std::size_t kWordSize = 4;

// Builds the word from the four bytes at offset, the first byte lowest, so 01 00 00 00 reads as 1;
// the caller keeps offset + 4 inside bytes.
std::uint32_t wordAt(std::string_view bytes, std::size_t offset)
{
    std::uint32_t word = 0;
    for (std::size_t i = kWordSize; i > 0; --i)
        word = word << 8 | static_cast<unsigned char>(bytes[offset + i - 1]);
    return word;
}

float floatAt(std::string_view bytes, std::size_t offset)
{
    const std::uint32_t word = wordAt(bytes, offset);
    float value = 0.0f;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

// A positive number, or 0.
int positiveNumber(std::string_view text)
{
    int number = 0;
    // Zero, negative and overflowing texts all give 0: "-5" gives 0, "48000" gives 48000.
    return htsNumber(text, number) && number > 0 ? number : 0;
}

bool isSet(std::string_view flag)
{
    // Only the first byte decides: "1" is set, "0" is not.
    return !flag.empty() && flag.front() == '1';
}

// The synthesiser writes "GV-Off { " context " }" into a line buffer and
// reads it as a question. (The context comes from a header line, which
// leaves room for the rest in that buffer.)
bool isReadableGvOffContext(std::string_view context)
{
    constexpr std::string_view kHead = "GV-Off { ";
    constexpr std::string_view kTail = " }";
    // 1023 + 9 + 2 + 1 = 1035 bytes, so a context no longer than a header line fits with the head,
    // the tail and the NUL.
    std::array<char, kHtsLongestText + kHead.size() + kTail.size() + 1> question;
    char* end = std::copy(kHead.begin(), kHead.end(), question.begin());
    end = std::copy(context.begin(), context.end(), end);
    end = std::copy(kTail.begin(), kTail.end(), end);
    // The closing NUL is read too.
    *end++ = '\0';
    HtsTextReader reader(std::string_view(question.data(), static_cast<std::size_t>(end - question.data())));
    reader.readQuestion();
    // Only damage fails the check, such as a quoted pattern whose quote never closes; the result
    // of readQuestion is not used.
    return !reader.isDamaged();
}

// The synthesiser allocates as many coefficients as a window's first number
// says, and reads that many. The parameter generation takes a window to
// reach as far back as ahead: with an even number it would read past the
// last one.
const char* windowProblem(std::string_view file)
{
    HtsTextReader reader(file);
    const std::optional<std::string_view> count = reader.token();
    int expected = 0;
    int coefficients = -1;
    // For "3 -0.5 0 0.5" the count 3 and the three coefficients after it agree, and 3 is odd.
    if (count && htsNumber(*count, expected) && expected >= 1)
        for (coefficients = 0; reader.token();)
            ++coefficients;
    if (reader.isDamaged() || coefficients != expected)
        return "a window is not a coefficient count and that many coefficients";
    if (expected % 2 == 0)
        return "a window has an even number of coefficients";
    return nullptr;
}

}

HtsVoiceCheck::HtsVoiceCheck(AllocatorBase& allocator, const std::uint8_t* data, std::size_t size)
    : m_allocator(allocator)
{
    // The header is read from the whole buffer, and each later stage runs only while no problem
    // has been found.
    const HtsVoiceHeader header(std::string_view(reinterpret_cast<const char*>(data), size));
    m_problem = header.problem();
    if (!m_problem)
        m_problem = checkValues(header);
    if (!m_problem)
        m_problem = checkFiles(header);
}

const char* HtsVoiceCheck::checkValues(const HtsVoiceHeader& header)
{
    const HtsVoiceHeader::Global& global = header.global();
    m_samplingFrequency = positiveNumber(global.samplingFrequency);
    if (m_samplingFrequency == 0 || m_samplingFrequency > kHighestSamplingFrequency)
        return "SAMPLING_FREQUENCY is not between 1 and 192000";
    m_framePeriod = positiveNumber(global.framePeriod);
    // A frame period up to the sampling frequency is at most one second: at 48000 Hz, 240 samples
    // is 5 ms.
    if (m_framePeriod == 0 || m_framePeriod > m_samplingFrequency)
        return "FRAME_PERIOD is not between one sample and one second";
    m_stateCount = positiveNumber(global.stateCount);
    if (m_stateCount == 0)
        return "NUM_STATES is not positive";
    if (!isReadableGvOffContext(global.gvOffContext))
        return "GV_OFF_CONTEXT does not read as a question";
    for (std::size_t i = 0; i < header.streamCount(); ++i)
    {
        if (positiveNumber(header.stream(i).vectorLength) == 0 || positiveNumber(header.stream(i).windowCount) == 0)
            return "a stream's VECTOR_LENGTH or NUM_WINDOWS is not positive";
    }
    if (positiveNumber(header.stream(1).vectorLength) != 1)
        return "the second stream (log F0) has more than one coefficient";
    if (header.streamCount() == 3 && positiveNumber(header.stream(2).vectorLength) % 2 == 0)
        return "the third stream (low-pass filter) has an even number of coefficients";
    const std::optional<std::string_view>& option = header.stream(0).option;
    if (!option)
        return "the first stream has no OPTION";
    constexpr std::string_view kGamma = "GAMMA=";
    // GAMMA may be absent; otherwise the number after it must lie in 0 to 64, so "GAMMA=3" passes
    // and "GAMMA=-1" or "GAMMA=65" fails.
    const std::size_t gamma = option->find(kGamma);
    int stage = 0;
    if (gamma != std::string_view::npos &&
        (!htsNumber(option->substr(gamma + kGamma.size()), stage) || stage < 0 || stage > kLargestGammaStage))
        return "GAMMA is not between 0 and 64";
    return nullptr;
}

const char* HtsVoiceCheck::checkFiles(const HtsVoiceHeader& header)
{
    // fileAt cuts files out of m_data, so it is set before any position is read.
    m_data = header.data();
    std::optional<std::string_view> pdfs;
    std::optional<std::string_view> trees;
    const HtsVoiceHeader::Global& global = header.global();
    // pdfs and trees are reused for every model; fileAt resets them on each call, so a missing
    // position never leaves an earlier file in place.
    if (const char* problem = fileAt(global.durationPdf, pdfs))
        return problem;
    if (const char* problem = fileAt(global.durationTree, trees))
        return problem;
    if (!pdfs)
        return "DURATION_PDF is missing";
    // Durations come first: they bound the number of states the streams'
    // trees are looked at for.
    if (const char* problem = checkDurations(*pdfs, trees.value_or("")))
        return problem;
    for (std::size_t i = 0; i < header.streamCount(); ++i)
    {
        const HtsVoiceHeader::Stream& stream = header.stream(i);
        const std::size_t vectorLength = static_cast<std::size_t>(positiveNumber(stream.vectorLength));
        const int windowCount = positiveNumber(stream.windowCount);
        std::size_t index = 0;
        for (int window = 0; window < windowCount; ++window)
        {
            std::optional<std::string_view> file;
            // STREAM_WIN gives one comma-separated position per window, such as
            // "0-99,100-199,200-299" for three; positions beyond windowCount are ignored.
            if (const char* problem = fileAt(htsItem(stream.windows, index, ','), file))
                return problem;
            if (!file)
                return "STREAM_WIN names fewer windows than NUM_WINDOWS";
            if (const char* problem = windowProblem(*file))
                return problem;
        }
        if (const char* problem = fileAt(stream.pdf, pdfs))
            return problem;
        if (const char* problem = fileAt(stream.tree, trees))
            return problem;
        if (!pdfs)
            return "STREAM_PDF is missing";
        // A log F0 stream with one coefficient, 3 windows and MSD set has 1 x 3 x 2 + 1 = 7
        // floats, 28 bytes per pdf.
        const std::size_t floatsPerPdf = vectorLength * static_cast<std::size_t>(windowCount) * 2 + isSet(stream.isMsd);
        // A missing tree position gives an empty text, which HtsTreeFile takes for a model without
        // trees.
        if (const char* problem = checkModel(*pdfs, trees.value_or(""), floatsPerPdf, m_stateCount))
            return problem;
        // The synthesiser opens the files of global variance even when the
        // stream does not use it.
        if (const char* problem = fileAt(stream.gvPdf, pdfs))
            return problem;
        if (const char* problem = fileAt(stream.gvTree, trees))
            return problem;
        // Only a stream whose USE_GV starts with '1' needs its global variance pdfs, checked as
        // one state of vectorLength x 2 floats per pdf.
        if (!isSet(stream.usesGv))
            continue;
        if (!pdfs)
            return "GV_PDF is missing for a stream that uses global variance";
        if (const char* problem = checkModel(*pdfs, trees.value_or(""), vectorLength * 2, 1))
            return problem;
    }
    return nullptr;
}

const char* HtsVoiceCheck::checkModel(std::string_view pdfs, std::string_view treeText, std::size_t floatsPerPdf,
                                      int stateCount)
{
    const HtsTreeFile trees(m_allocator, treeText);
    if (trees.problem())
        return trees.problem();
    const std::size_t tables = trees.tableCount();
    if (pdfs.size() / kWordSize < tables)
        return "a pdf file is shorter than its pdf counts";
    std::size_t pdfCount = 0;
    for (std::size_t table = 0; table < tables; ++table)
    {
        // The file opens with one 32-bit count per table, in tree order.
        const std::size_t count = wordAt(pdfs, table * kWordSize);
        if (count == 0)
            return "a pdf count is zero";
        // Leaves name pdfs from 1, so a leaf may name at most its table's own count.
        if (trees.largestPdf(table) > count)
            return "a tree leaf names a pdf beyond its tree's pdf count";
        pdfCount += count;
    }
    const std::size_t pdfBytes = floatsPerPdf * kWordSize;
    const std::size_t rest = pdfs.size() - tables * kWordSize;
    // Counts 3 and 5 with 7 floats per pdf need 8 + 8 x 28 = 232 bytes in all.
    if (rest % pdfBytes != 0 || rest / pdfBytes != pdfCount)
        return "a pdf file's size does not match its pdf counts";
    // States are numbered from kFirstState, so five states need trees for states 2 to 6.
    for (int state = 0; state < stateCount; ++state)
    {
        if (!trees.servesEveryLabel(kFirstState + state))
            return "a state has no tree for every label";
    }
    return nullptr;
}

const char* HtsVoiceCheck::checkDurations(std::string_view pdfs, std::string_view trees)
{
    const std::size_t states = static_cast<std::size_t>(m_stateCount);
    // A duration pdf holds the mean and the variance of every state.
    if (const char* problem = checkModel(pdfs, trees, 2 * states, 1))
        return problem;
    const HtsTreeFile treeFile(m_allocator, trees);
    // The longest mean in frames: at 48000 Hz and 240-sample frames, 10 x 48000 / 240 = 2000.
    const double longest = kLongestStateSeconds * m_samplingFrequency / m_framePeriod;
    // checkModel has matched the size exactly, so every pdf of 2 x states floats lies whole in the
    // file, its means first and then its variances.
    for (std::size_t pdf = treeFile.tableCount() * kWordSize; pdf < pdfs.size(); pdf += 2 * states * kWordSize)
    {
        for (std::size_t state = 0; state < states; ++state)
        {
            const float mean = floatAt(pdfs, pdf + state * kWordSize);
            const float variance = floatAt(pdfs, pdf + (states + state) * kWordSize);
            if (!std::isfinite(mean) || mean > longest)
                return "a duration mean is not a number of frames up to 10 seconds";
            if (!std::isfinite(variance) || !(variance > 0.0f))
                return "a duration variance is not positive";
        }
    }
    return nullptr;
}

const char* HtsVoiceCheck::fileAt(std::string_view position, std::optional<std::string_view>& file) const
{
    std::size_t index = 0;
    // A position reads "first-last" with both bytes included: "100-199" names 100 bytes from
    // offset 100 of the data.
    const std::string_view first = htsItem(position, index, '-');
    file.reset();
    if (first.empty())
        return nullptr;
    int begin = 0;
    int end = 0;
    // last must be below the data size and not before first, so the whole range lies inside the
    // data.
    if (!htsNumber(first, begin) || !htsNumber(position.substr(index), end) || begin < 0 || end < begin ||
        static_cast<std::size_t>(end) >= m_data.size())
        return "a position is not a range inside the data";
    file = m_data.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin) + 1);
    return nullptr;
}

} } }
