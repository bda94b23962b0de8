#include <sapi/platform/file_access.h>

#include <sapi/platform/wide_string.h>
#include <sapi/platform/windows/windows_api.h>

#include <algorithm>

namespace sapi { namespace platform {

bool FileExists(const std::string& path)
{
    if (path.empty())
        return false;
    const DWORD attributes = ::GetFileAttributesW(Utf8ToWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::FILE* OpenFile(const std::string& path, const char* mode)
{
    // The C library's fopen reads a path in the ANSI code page, which cannot
    // hold every letter; the wide form takes them all.
    return ::_wfopen(Utf8ToWide(path).c_str(), Utf8ToWide(mode).c_str());
}

std::unique_ptr<PrivateAppendFile> PrivateAppendFile::Open(const std::string& path, std::int64_t sizeLimit)
{
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link planted at the path as
    // itself instead of following it; it is then refused below.
    const HANDLE file = ::CreateFileW(Utf8ToWide(path).c_str(), FILE_APPEND_DATA | FILE_WRITE_DATA | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    BY_HANDLE_FILE_INFORMATION information{};
    LARGE_INTEGER size{};
    const bool plainFile = ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &information)
                        && !(information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))
                        && information.nNumberOfLinks == 1 && ::GetFileSizeEx(file, &size);
    const bool emptied = plainFile && (size.QuadPart < sizeLimit || (::SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN)
                                                                    && ::SetEndOfFile(file)));
    if (!emptied)
    {
        ::CloseHandle(file);
        return nullptr;
    }
    return std::unique_ptr<PrivateAppendFile>(new PrivateAppendFile(reinterpret_cast<std::intptr_t>(file)));
}

PrivateAppendFile::~PrivateAppendFile()
{
    ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

void PrivateAppendFile::Write(const std::string& bytes)
{
    const HANDLE file = reinterpret_cast<HANDLE>(m_handle);
    std::size_t done = 0;
    while (done < bytes.size())
    {
        // Writes go to the end of the file whoever else appends to it.
        LARGE_INTEGER end{};
        DWORD written = 0;
        const DWORD count = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!::SetFilePointerEx(file, LARGE_INTEGER{}, &end, FILE_END)
            || !::WriteFile(file, bytes.data() + done, count, &written, nullptr) || written == 0)
            return;
        done += written;
    }
}

} }
