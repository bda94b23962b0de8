/*
 * Reads configuration lines from a file or a string through one byte source. ReadFile and ReadText
 * wrap their input in a function returning the next byte or EOF, and ReadLines splits it into
 * lines. It skips blank, comment and over-long lines and hands the rest to ParseLine. ParseLine
 * stores section, option and value in members, which the sink reads through the getters while
 * OnOption runs. Read calls ReadFile once per folder, and ReadLines resets the file name and
 * section for each input.
 */
#include <sapi/conf_reader.h>

#include <sapi/platform/file_access.h>
#include <sapi/platform/wide_string.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

namespace sapi {

namespace {

constexpr const char kSourceFile[] = "engine/wrap/sapi/conf_reader.cpp";
// Parse errors are logged with this fixed line, not with the line of the input.
constexpr unsigned kParseErrorLine = 51;
// Also counts \v and \a as blanks, besides space, tab, CR and LF.
constexpr std::string_view kWhitespace = " \t\v\a\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLineReserve = 1024;

std::string Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos)
        return std::string();
    // Example: "  a = b \r" becomes "a = b"; an all-blank text becomes "".
    return std::string(text.substr(first, text.find_last_not_of(kWhitespace) - first + 1));
}

std::size_t CharacterCount(const std::string& text)
{
    // Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): the two bytes of "é"
    // count as 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// One line without its end, and whether it was longer than the longest
// line, of which only the start is kept; false at the end of the input.
bool ReadLine(const std::function<int()>& next, std::string& line, bool& tooLong)
{
    line.clear();
    tooLong = false;
    bool any = false;
    int c;
    while ((c = next()) != EOF)
    {
        any = true;
        if (c == '\n')
            return true;
        // Bytes past the limit are still consumed up to the newline, so the next call starts on
        // the next line.
        if (line.size() < ConfReader::kLongestLine)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    // A last line without a newline still counts; a lone "\n" gives true with an empty line, and
    // an exhausted input gives false.
    return any;
}

}

ConfReader::ConfReader(FileLog& log) : m_log(log)
{
}

void ConfReader::AddFolder(const std::wstring& path)
{
    // Paths are compared as exact strings, so two spellings of one folder are both kept.
    if (std::find(m_folders.begin(), m_folders.end(), path) == m_folders.end())
        m_folders.push_back(path);
}

void ConfReader::Read(const std::wstring& fileName, IEventSink& sink)
{
    for (const std::wstring& folder : m_folders)
        ReadFile(folder + fileName, sink);
}

void ConfReader::ReadFile(const std::wstring& path, IEventSink& sink)
{
    m_log.Write(L"readFile: %s", path);
    const std::string narrowPath = platform::WideToUtf8(path);
    const File file(platform::OpenFile(narrowPath, "r"), &std::fclose);
    if (!file)
    {
        m_log.Write(L"Can't open file: %S.", std::generic_category().message(errno));
        return;
    }
    // getc yields unsigned char values or EOF, the same as ReadText's source.
    ReadLines(narrowPath, [&file] { return std::getc(file.get()); }, sink);
}

void ConfReader::ReadText(const std::string& name, std::string_view text, IEventSink& sink)
{
    std::size_t pos = 0;
    // The cast to unsigned char keeps bytes above 0x7F from turning negative and being taken for
    // EOF.
    ReadLines(name, [text, &pos] { return pos < text.size() ? static_cast<unsigned char>(text[pos++]) : EOF; }, sink);
}

void ConfReader::ReadLines(const std::string& name, const ByteSource& next, IEventSink& sink)
{
    m_fileName = name;
    // A file's options outside any section are never taken for the last
    // section of a file read before.
    m_section.clear();
    std::string line;
    line.reserve(kLineReserve);
    bool tooLong = false;
    for (m_lineNumber = 1; ReadLine(next, line, tooLong); ++m_lineNumber)
    {
        if (tooLong)
        {
            const std::string text = "Line too long (over " + std::to_string(kLongestLine) + " bytes), skipped: "
                                   + m_fileName + ", " + std::to_string(m_lineNumber);
            m_log.WriteError(kSourceFile, "ConfReader::ReadFile", kParseErrorLine, text.c_str());
            continue;
        }
        // The byte order mark is stripped only from the first line, before trimming.
        if (m_lineNumber == 1 && line.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0)
            line.erase(0, kByteOrderMark.size());
        line = Trim(line);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        const ParseResult result = ParseLine(line);
        // False from the sink ends this input only; Read still goes on to the next folder.
        if (result == PR_OPTION && !sink.OnOption(*this))
            break;
        if (result == PR_ERROR)
        {
            const std::string text = "Parse error: " + m_fileName + ", " + std::to_string(m_lineNumber) + ", text: " + line;
            m_log.WriteError(kSourceFile, "ConfReader::ReadFile", kParseErrorLine, text.c_str());
        }
    }
}

ConfReader::ParseResult ConfReader::ParseLine(const std::string& line)
{
    m_option.clear();
    m_value.clear();
    // A single-character line such as "[" or "=" is an error; a lone "#" or ";" has already been
    // skipped as a comment.
    if (CharacterCount(line) == 1)
        return PR_ERROR;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
    {
        const std::size_t close = line.find(']');
        // Without '=', only a line starting with '[' and having a ']' sets the section, so "[a]b"
        // sets "a"; any other such line is ignored silently.
        if (line.front() == '[' && close != std::string::npos)
            m_section = line.substr(1, close - 1);
        return PR_NOTHING;
    }
    m_option = Trim(std::string_view(line).substr(0, equals));
    m_value = Trim(std::string_view(line).substr(equals + 1));
    // "=x" gives an empty option and an error; "a=" gives option "a" with an empty value.
    return m_option.empty() ? PR_ERROR : PR_OPTION;
}

}
