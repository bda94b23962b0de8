/*
 * Writes the voice bytes to a uniquely named file in the temporary folder and keeps in m_error the
 * errno of the first step that failed; the destructor removes any file that was created.
 */
#include <core/processor/acoustic/tools/temporary_voice_file.h>

#include <base/platform/host_file.h>

#include <cerrno>

namespace tts { namespace engine { namespace labToSpeech {

namespace {

// The reason errno gives for the failed step (EIO when it gives none).
int lastError()
{
    return errno != 0 ? errno : EIO;
}

}

TemporaryVoiceFile::TemporaryVoiceFile(AllocatorBase& allocator, const std::uint8_t* data, std::size_t size)
    : m_path(allocator)
{
    String prefix(allocator);
    platform::temporaryFolder(prefix);
    prefix += "veltra-voice-";
    // Cleared so that lastError can tell a step that set errno from one that did not.
    errno = 0;
    std::FILE* file = platform::createUniqueFile(prefix, m_path);
    if (!file)
    {
        m_error = lastError();
        return;
    }
    if (std::fwrite(data, 1, size, file) != size)
        m_error = lastError();
    // The file is closed even after a failed write, and a close error is kept only when no earlier
    // error was.
    if (std::fclose(file) != 0 && m_error == 0)
        m_error = lastError();
}

TemporaryVoiceFile::~TemporaryVoiceFile()
{
    if (!m_path.isEmpty())
        platform::removeFile(m_path.c_str());
}

} } }
