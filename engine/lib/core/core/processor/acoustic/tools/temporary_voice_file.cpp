#include <core/processor/acoustic/tools/temporary_voice_file.h>

#include <base/memory/stl_allocator.h>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace tts { namespace engine { namespace labToSpeech {

namespace {

const char* temporaryDirectory()
{
    const char* directory = std::getenv("TMPDIR");
    return directory && *directory ? directory : "/tmp";
}

// Writes every byte, going on after short and interrupted writes; the errno
// value of a failure, or 0.
int writeAll(int file, const std::uint8_t* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(file, data, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

}

TemporaryVoiceFile::TemporaryVoiceFile(AllocatorBase& allocator, const std::uint8_t* data, std::size_t size)
    : m_path(allocator)
{
    String pattern(temporaryDirectory(), allocator);
    pattern += "/veltra-voice-XXXXXX";
    // mkstemp fills the Xs in place and creates the file with mode 0600.
    std::vector<char, StlAllocator<char>> name(pattern.c_str(), pattern.c_str() + pattern.byteLength() + 1,
                                               StlAllocator<char>(allocator));
    const int file = ::mkstemp(name.data());
    if (file < 0)
    {
        m_error = errno;
        return;
    }
    m_path = name.data();
    m_error = writeAll(file, data, size);
    if (::close(file) != 0 && m_error == 0)
        m_error = errno;
}

TemporaryVoiceFile::~TemporaryVoiceFile()
{
    if (!m_path.isEmpty())
        ::unlink(m_path.c_str());
}

} } }
