#include <base/file/posix_file_system.h>

#include <base/assert.h>
#include <base/log/log.h>
#include <base/platform/host_file.h>

#include <utility>

namespace tts { namespace engine {

PosixFileSystem::File::File(File&& other) noexcept : file(std::exchange(other.file, nullptr)) {}

// Move-and-swap: the moved-from file takes over the old stream and closes it
// when it goes.
PosixFileSystem::File& PosixFileSystem::File::operator=(File&& other) noexcept
{
    std::swap(file, other.file);
    return *this;
}

PosixFileSystem::File::~File()
{
    if (file)
        std::fclose(file);
}

PosixFileSystem::PosixFileSystem(AllocatorBase& allocator, const String& root)
    : m_allocator(allocator)
    , m_root(root, allocator)
    , m_handleManager(allocator)
{
}

void PosixFileSystem::getFullFilePath(String& out, const char* uri) const
{
    TTS_ASSERT(uri != NULL);
    out = m_root;
    out += uri;
}

bool PosixFileSystem::exists(const char* path) const
{
    String fullPath(m_allocator);
    getFullFilePath(fullPath, path);
    const File file(platform::openFile(fullPath.c_str(), "rb"));
    return file.file != nullptr;
}

Handle PosixFileSystem::open(const char* path)
{
    String fullPath(m_allocator);
    getFullFilePath(fullPath, path);
    File file(platform::openFile(fullPath.c_str(), "rb"));
    if (!file.file)
    {
        LogWriter(m_allocator, SEVERITY_ERROR, "Base") << "Can't open file: " << fullPath;
        TTS_ASSERT(false && "File open error.");
    }
    return m_handleManager.add(std::move(file));
}

void PosixFileSystem::close(Handle file)
{
    TTS_ASSERT(file && m_handleManager.has(file));
    // The stream is gone even when closing it reports an error, so the handle
    // is released before the result is checked.
    const int ret = std::fclose(std::exchange(m_handleManager.lookup(file).file, nullptr));
    m_handleManager.remove(file);
    TTS_ASSERT(ret == 0);
}

PosixFileSystem::File& PosixFileSystem::openFile(Handle file)
{
    TTS_ASSERT(file != 0 && m_handleManager.has(file));
    return m_handleManager.lookup(file);
}

std::size_t PosixFileSystem::read(Handle file, void* buffer, std::size_t size, std::size_t count)
{
    File& f = openFile(file);
    const std::size_t items = std::fread(buffer, size, count, f.file);
    // Fewer items than asked for are only acceptable at the end of the file.
    if (items < count)
        TTS_ASSERT(feof(f.file));
    return items;
}

std::size_t PosixFileSystem::write(Handle file, const void* buffer, std::size_t size, std::size_t count)
{
    std::FILE* stream = openFile(file).file;
    const std::size_t items = std::fwrite(buffer, size, count, stream);
    // The count alone tells of a failed write: the stream's error flag goes,
    // or Windows' C library would fail the file's close for it as well.
    if (items < count)
        std::clearerr(stream);
    return items;
}

long PosixFileSystem::tell(Handle file)
{
    const long ret = std::ftell(openFile(file).file);
    TTS_ASSERT(ret != -1L);
    return ret;
}

void PosixFileSystem::seek(Handle file, std::int32_t offset, SeekOrigin origin)
{
    File& f = openFile(file);
    int whence = SEEK_SET;
    switch (origin)
    {
    case SO_BEGIN:
        whence = SEEK_SET;
        break;
    case SO_CURRENT:
        whence = SEEK_CUR;
        break;
    case SO_END:
        whence = SEEK_END;
        break;
    default:
        TTS_ASSERT(false);
    }
    const int ret = std::fseek(f.file, offset, whence);
    TTS_ASSERT(ret == 0);
}

} }
