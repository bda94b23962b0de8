#pragma once

#include <base/file/file_system_interface.h>
#include <base/handle_manager.h>
#include <base/string/string.h>

#include <cstdio>

namespace tts { namespace engine {

class AllocatorBase;

// A file system over a host directory (a UTF-8 path on every platform). A
// path is appended to the root as it is, so the root carries its own trailing
// separator.
class PosixFileSystem : public FileSystemInterface
{
public:
    PosixFileSystem(AllocatorBase& allocator, const String& root);

    bool exists(const char* path) const override;
    // Opens for binary reading; a file that cannot be opened fails an assertion.
    Handle open(const char* path) override;
    void close(Handle file) override;
    std::size_t read(Handle file, void* buffer, std::size_t size, std::size_t count) override;
    std::size_t write(Handle file, const void* buffer, std::size_t size, std::size_t count) override;
    long tell(Handle file) override;
    void seek(Handle file, std::int32_t offset, SeekOrigin origin) override;

    void getFullFilePath(String& out, const char* uri) const;

private:
    // An open stream; a stream still open when the file system goes away is
    // closed by it.
    struct File
    {
        explicit File(std::FILE* stream) : file(stream) {}
        File(File&& other) noexcept;
        File& operator=(File&& other) noexcept;
        ~File();

        std::FILE* file;
    };

    // The file of a live handle; any other handle fails an assertion.
    File& openFile(Handle file);

    AllocatorBase& m_allocator;
    String m_root;
    HandleManager<File> m_handleManager;
};

} }
