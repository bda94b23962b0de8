#pragma once

#include <sapi/file_log.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sapi {

// Reads the front-end's text files: lines of "[section]" and
// "option = value", "#" and ";" comments. The same file name is looked up in
// every search folder, and every copy found is read, in folder order; what
// the options mean is up to the sink that receives them.
class ConfReader
{
public:
    class IEventSink
    {
    public:
        // Called for every option line; section, option and value are read
        // from `reader`. False stops the reading of the current file.
        virtual bool OnOption(ConfReader& reader) = 0;

    protected:
        ~IEventSink() = default;
    };

    // A line longer than this many bytes (its end not counted) is logged
    // and skipped: no line can cost more than this to read or to handle.
    static constexpr std::size_t kLongestLine = 4096;

    explicit ConfReader(FileLog& log = FileLog::Instance());

    // Appends a folder (ending in the separator) unless it is listed already.
    void AddFolder(const std::wstring& path);
    const std::vector<std::wstring>& GetFolders() const { return m_folders; }

    // ReadFile of `fileName` (such as "ru/conf.txt") below every folder.
    void Read(const std::wstring& fileName, IEventSink& sink);

    // Reads one file. A file that cannot be opened and lines that cannot be
    // parsed are logged; an exception of the sink passes to the caller.
    void ReadFile(const std::wstring& path, IEventSink& sink);

    // Reads `text` as the contents of a file named `name` (for the log), as
    // ReadFile reads a file.
    void ReadText(const std::string& name, std::string_view text, IEventSink& sink);

    // The line being handled, as UTF-8. The section is "" until a section
    // line of the current file is read.
    const std::string& GetSection() const { return m_section; }
    const std::string& GetOption() const { return m_option; }
    const std::string& GetValue() const { return m_value; }
    // The file being read (its path as UTF-8, or the name given to
    // ReadText) and the number of its line being handled, from 1.
    const std::string& GetFileName() const { return m_fileName; }
    unsigned GetLineNumber() const { return m_lineNumber; }

private:
    enum ParseResult
    {
        PR_NOTHING,
        PR_OPTION,
        PR_ERROR
    };

    // The next byte of the input, or EOF at its end.
    using ByteSource = std::function<int()>;

    void ReadLines(const std::string& name, const ByteSource& next, IEventSink& sink);
    ParseResult ParseLine(const std::string& line);

    FileLog& m_log;
    std::vector<std::wstring> m_folders;
    std::string m_fileName;
    std::string m_section;
    std::string m_option;
    std::string m_value;
    unsigned m_lineNumber = 0;
};

}
