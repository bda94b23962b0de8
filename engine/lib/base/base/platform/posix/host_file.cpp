/*
 * POSIX versions of the host file calls. Paths go straight to the C library, because names here
 * are plain bytes. createUniqueFile leaves choosing and creating the name to mkstemp, which does
 * both in one step.
 */
#include <base/platform/host_file.h>

#include <base/memory/stl_allocator.h>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace tts { namespace engine { namespace platform {

std::FILE* openFile(const char* path, const char* mode)
{
    return std::fopen(path, mode);
}

bool removeFile(const char* path)
{
    return ::unlink(path) == 0;
}

void temporaryFolder(String& out)
{
    const char* directory = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. The separator is added even if TMPDIR already
    // ends with one, which POSIX paths accept.
    out = directory && *directory ? directory : "/tmp";
    out += "/";
}

std::FILE* createUniqueFile(const String& prefix, String& path)
{
    // mkstemp fills the Xs in place and creates the file with mode 0600.
    String pattern(prefix, prefix.allocator());
    pattern += "XXXXXX";
    // mkstemp rewrites its buffer, so the pattern is copied, with its terminating NUL, into
    // writable memory.
    std::vector<char, StlAllocator<char>> name(pattern.c_str(), pattern.c_str() + pattern.byteLength() + 1,
                                               StlAllocator<char>(prefix.allocator()));
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (!file)
    {
        // errno is saved because close and unlink may overwrite it, and the caller reads the
        // reason fdopen failed.
        const int error = errno;
        ::close(descriptor);
        ::unlink(name.data());
        errno = error;
        return nullptr;
    }
    path = name.data();
    return file;
}

} } }
