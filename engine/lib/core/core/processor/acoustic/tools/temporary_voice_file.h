#pragma once

#include <base/string/string.h>

#include <cstddef>
#include <cstdint>

namespace tts { namespace engine {

class AllocatorBase;

namespace labToSpeech {

// A private copy of a voice in the file system, for a synthesiser that reads
// voices only from files. The bytes go to a fresh file that only its owner
// may read or write, in the temporary folder (the directory $TMPDIR names, or
// /tmp, on POSIX; the account's temporary folder on Windows, see
// base/platform/host_file.h); the file is removed when the object goes,
// whatever happened meanwhile.
class TemporaryVoiceFile
{
public:
    TemporaryVoiceFile(AllocatorBase& allocator, const std::uint8_t* data, std::size_t size);
    ~TemporaryVoiceFile();

    TemporaryVoiceFile(const TemporaryVoiceFile&) = delete;
    TemporaryVoiceFile& operator=(const TemporaryVoiceFile&) = delete;

    // True when the file holds every byte; otherwise error() is the errno
    // value of the step that failed.
    bool isWritten() const { return m_error == 0; }
    int error() const { return m_error; }

    // The file's path; empty when no file could be created.
    const String& path() const { return m_path; }

private:
    String m_path;
    int m_error = 0;
};

} } }
