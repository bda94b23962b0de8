/*
 * Writes protocol text to a descriptor under one mutex and loops until every byte is out.
 * writeAudio encodes one audio block and sends it through the same locked write.
 */
#include <sd-veltra/protocol_output.h>

#include <sd-veltra/audio_block.h>

#include <unistd.h>

#include <cerrno>

namespace veltra {

ProtocolOutput::ProtocolOutput(int descriptor) : m_descriptor(descriptor)
{
}

void ProtocolOutput::write(const std::string& text)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const char* bytes = text.data();
    std::size_t left = text.size();
    while (left > 0 && !m_broken)
    {
        const ssize_t written = ::write(m_descriptor, bytes, left);
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes, or any error other than an interruption, marks the output broken;
        // the rest of this text and all later texts are dropped.
        if (written <= 0)
        {
            m_broken = true;
            return;
        }
        bytes += written;
        left -= static_cast<std::size_t>(written);
    }
}

void ProtocolOutput::writeAudio(const std::int16_t* samples, std::size_t count, unsigned sampleRate)
{
    write(encodeAudioBlock(samples, count, sampleRate));
}

}
