/*
 * Implements the process log. Instance builds one log at a per-user path in the temporary folder.
 * Write and WriteError format their messages under a recursive mutex, and WriteLine opens the file
 * through OpenLocked on the first enabled message. A failed open switches the log off, so later
 * Write calls return before formatting anything. OpenLocked stamps each opening with a header line
 * of local date, time and process file name.
 */
#include <sapi/file_log.h>

#include <sapi/platform/file_access.h>
#include <sapi/platform/local_time.h>
#include <sapi/platform/module_file.h>
#include <sapi/platform/user_environment.h>
#include <sapi/platform/wide_string.h>

namespace sapi {

FileLog& FileLog::Instance()
{
    // A function-local static is built once even when threads call this at the same time, and it
    // is destroyed, closing the file, when the process ends.
    static FileLog log(DefaultPath());
    return log;
}

std::string FileLog::DefaultPath()
{
    return platform::WideToUtf8(platform::GetTempFolder() + L"orvane-" + platform::GetUserName() + L".log");
}

FileLog::FileLog(std::string path) : m_path(std::move(path))
{
}

FileLog::~FileLog() = default;

void FileLog::SetEnabled(bool enabled)
{
    m_enabled = enabled;
}

void FileLog::WriteError(const char* sourceFile, const char* function, unsigned line, const char* text)
{
    // Recursive because each Write below re-enters WriteLine, which takes the same mutex. Holding
    // it across both calls keeps the pair together in the file.
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Write(L"(!) Err: %S, %S, line %u", sourceFile, function, line);
    Write(L"%S", text);
}

void FileLog::WriteLine(const std::wstring& text)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Once a file is open it stays open. A failed open turns logging off, so Write stops reaching
    // here until SetEnabled(true) is called again.
    if (!m_file && !OpenLocked())
    {
        m_enabled = false;
        return;
    }
    m_file->Write(platform::WideToUtf8(text) + '\n');
}

bool FileLog::OpenLocked()
{
    // The temporary folder may be shared with other accounts: the log never
    // writes to or truncates someone else's file.
    m_file = platform::PrivateAppendFile::Open(m_path, kSizeLimit);
    if (!m_file)
        return false;
    const platform::LocalTime now = platform::GetLocalTime();
    // Precision 2 pads day, month, hour, minute and second to two digits, so 5 becomes 05. The
    // year and the milliseconds are written unpadded.
    m_file->Write(platform::WideToUtf8(platform::FormatWide(L"### %0.2u-%0.2u-%u %0.2u:%0.2u:%0.2u (%u) %s",
                                                               now.day, now.month, now.year, now.hour, now.minute,
                                                               now.second, now.milliseconds,
                                                               platform::GetProcessFileName()))
                     + '\n');
    return true;
}


}
