/*
 * Implements the file helpers with POSIX calls. PrivateAppendFile owns a descriptor that Open
 * checks and the destructor closes, and Write keeps writing until every byte is out or a write
 * fails.
 */
#include <sapi/platform/file_access.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sapi { namespace platform {

bool FileExists(const std::string& path)
{
    struct stat status;
    // A path that stat cannot reach is false; anything that is not a directory counts, a device or
    // pipe included.
    return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

std::FILE* OpenFile(const std::string& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

std::unique_ptr<PrivateAppendFile> PrivateAppendFile::Open(const std::string& path, std::int64_t sizeLimit)
{
    // O_NOFOLLOW refuses a symbolic link planted at the path and O_NONBLOCK
    // a pipe without a reader.
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (file < 0)
        return nullptr;
    struct stat status;
    // The checks run on the open descriptor rather than the path, so they apply to the file
    // actually opened, and any failure closes it. fchmod narrows an existing file to 0600, and a
    // file of sizeLimit bytes or more is truncated, so a sizeLimit of 0 empties it on every open.
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() || status.st_nlink != 1
        || fchmod(file, S_IRUSR | S_IWUSR) != 0 || (status.st_size >= sizeLimit && ftruncate(file, 0) != 0))
    {
        close(file);
        return nullptr;
    }
    return std::unique_ptr<PrivateAppendFile>(new PrivateAppendFile(file));
}

PrivateAppendFile::~PrivateAppendFile()
{
    close(static_cast<int>(m_handle));
}

void PrivateAppendFile::Write(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t written = write(static_cast<int>(m_handle), bytes.data() + done, bytes.size() - done);
        // A write interrupted by a signal before it wrote anything is retried.
        if (written < 0 && errno == EINTR)
            continue;
        // Any other error, or a write of zero bytes, drops the rest of the bytes without a report.
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

} }
