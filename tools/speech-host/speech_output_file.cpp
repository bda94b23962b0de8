/*
 * Owns the descriptor speech is written to and decides whether a failed run leaves a file behind.
 * The constructor opens the path, or keeps standard output for "-", and uses fstat to tell whether
 * it opened a regular file. A successful close() keeps the file. If the object is destroyed
 * without that, the destructor closes the file and removes it when it is regular.
 */
#include <speech-host/speech_output_file.h>

#include <speech-host/wav_writer.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace veltra {

const char* const SpeechOutputFile::kStandardOutput = "-";

SpeechOutputFile::SpeechOutputFile(const std::string& path)
    : m_path(path)
    , m_name(path == kStandardOutput ? "standard output" : "'" + path + "'")
    , m_descriptor(STDOUT_FILENO)
    , m_owned(path != kStandardOutput)
{
    if (!m_owned)
        return;
    m_descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_descriptor < 0)
        throw WavWriteError("cannot write " + m_name + ": " + std::strerror(errno));
    // Devices and pipes given by name are left alone.
    struct stat status;
    m_removeUnlessClosed = fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

SpeechOutputFile::~SpeechOutputFile()
{
    if (!m_owned || m_descriptor < 0)
        return;
    ::close(m_descriptor);
    if (m_removeUnlessClosed)
        unlink(m_path.c_str());
}

void SpeechOutputFile::close()
{
    if (!m_owned)
        return;
    const int descriptor = m_descriptor;
    // Cleared before closing, so the destructor skips this descriptor whether or not the close
    // reports an error.
    m_descriptor = -1;
    if (::close(descriptor) != 0)
    {
        // Saved at once because unlink may change errno before the message is built.
        const int error = errno;
        if (m_removeUnlessClosed)
            unlink(m_path.c_str());
        throw WavWriteError("cannot write " + m_name + ": " + std::strerror(error));
    }
}

}
