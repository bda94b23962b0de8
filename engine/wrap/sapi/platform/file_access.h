#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace sapi { namespace platform {

// Files named by UTF-8 paths, whatever letters the path holds.

// True when `path` names an existing file that is not a folder.
bool FileExists(const std::string& path);

// std::fopen of `path` with `mode`; null when it cannot be opened.
std::FILE* OpenFile(const std::string& path, const char* mode);

// A log file that only this account writes. It may sit in a folder shared
// with other accounts, so it is opened only when it is a plain file of this
// account with no other name (no link planted at the path, no pipe, no
// device), and where files have modes it is made readable by this account
// alone.
class PrivateAppendFile
{
public:
    // Opens `path` for appending, creating it when it is missing; a file
    // that has grown to `sizeLimit` bytes or more is emptied. Null when the
    // file cannot be opened or is not such a file.
    static std::unique_ptr<PrivateAppendFile> Open(const std::string& path, std::int64_t sizeLimit);

    PrivateAppendFile(const PrivateAppendFile&) = delete;
    PrivateAppendFile& operator=(const PrivateAppendFile&) = delete;
    ~PrivateAppendFile();

    // Writes all of `bytes` at the end of the file (as much as it can).
    void Write(const std::string& bytes);

private:
    explicit PrivateAppendFile(std::intptr_t handle) : m_handle(handle) {}

    // The system's handle of the open file.
    const std::intptr_t m_handle;
};

} }
