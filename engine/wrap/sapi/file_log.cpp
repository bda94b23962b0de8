#include <sapi/file_log.h>

#include <sapi/platform/local_time.h>
#include <sapi/platform/module_file.h>
#include <sapi/platform/user_environment.h>
#include <sapi/platform/wide_string.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sapi {

FileLog& FileLog::Instance()
{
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

FileLog::~FileLog()
{
    if (m_file >= 0)
        close(m_file);
}

void FileLog::SetEnabled(bool enabled)
{
    m_enabled = enabled;
}

void FileLog::WriteError(const char* sourceFile, const char* function, unsigned line, const char* text)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Write(L"(!) Err: %S, %S, line %u", sourceFile, function, line);
    Write(L"%S", text);
}

void FileLog::WriteLine(const std::wstring& text)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_file < 0 && !OpenLocked())
    {
        m_enabled = false;
        return;
    }
    WriteBytesLocked(platform::WideToUtf8(text) + '\n');
}

bool FileLog::OpenLocked()
{
    // The temporary folder is shared with other accounts. O_NOFOLLOW refuses
    // a symbolic link planted at the path and O_NONBLOCK a pipe without a
    // reader; what opens is used only when it is a plain file of this
    // account with no other name, so the log never writes to or truncates
    // someone else's file.
    const int file = open(m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    struct stat status;
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() || status.st_nlink != 1
        || fchmod(file, S_IRUSR | S_IWUSR) != 0 || (status.st_size >= kSizeLimit && ftruncate(file, 0) != 0))
    {
        close(file);
        return false;
    }
    m_file = file;
    const platform::LocalTime now = platform::GetLocalTime();
    WriteBytesLocked(platform::WideToUtf8(platform::FormatWide(L"### %0.2u-%0.2u-%u %0.2u:%0.2u:%0.2u (%u) %s",
                                                               now.day, now.month, now.year, now.hour, now.minute,
                                                               now.second, now.milliseconds,
                                                               platform::GetProcessFileName()))
                     + '\n');
    return true;
}

void FileLog::WriteBytesLocked(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t written = write(m_file, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

}
