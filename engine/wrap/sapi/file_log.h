#pragma once

#include <sapi/platform/file_access.h>
#include <sapi/platform/wide_format.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace sapi {

// The front-end's diagnostic log file. It is off until the configuration
// switches it on; the file is opened at the first message after that, and a
// file that cannot be opened switches the log off again. Messages are wide
// printf-style formats (see FormatWide), written as UTF-8 lines. Every
// message, and every WriteError pair, reaches the file whole, whatever the
// threads writing at once.
class FileLog
{
public:
    // A log that has grown to this size is emptied when it is opened.
    static constexpr std::int64_t kSizeLimit = 150 * 1024;

    // The process's log at DefaultPath(), made at its first use and closed
    // when the process ends.
    static FileLog& Instance();

    // The temporary folder + "orvane-" + the user's name + ".log".
    static std::string DefaultPath();

    explicit FileLog(std::string path);
    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;
    ~FileLog();

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    const std::string& GetPath() const { return m_path; }

    // Nothing happens while the log is off or for an empty format.
    template <typename... Args>
    void Write(const wchar_t* format, const Args&... args)
    {
        if (!IsEnabled() || !format || !*format)
            return;
        WriteLine(platform::FormatWide(format, args...));
    }

    // "(!) Err: <source file>, <function>, line <line>" followed by the line
    // `text`.
    void WriteError(const char* sourceFile, const char* function, unsigned line, const char* text);

private:
    void WriteLine(const std::wstring& text);
    bool OpenLocked();

    const std::string m_path;
    std::atomic<bool> m_enabled{false};
    std::recursive_mutex m_mutex;
    std::unique_ptr<platform::PrivateAppendFile> m_file;
};

}
