#include <speech-host/engine_log_route.h>

#include <base/log/debug_output.h>

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <streambuf>
#include <string>

namespace veltra {

namespace {

// Writes everything at once to a file descriptor.
void writeAll(int descriptor, const char* bytes, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// An unbuffered stream buffer over a file descriptor.
class DescriptorBuffer : public std::streambuf
{
public:
    explicit DescriptorBuffer(int descriptor) : m_descriptor(descriptor) {}

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        writeAll(m_descriptor, &byte, 1);
        return c;
    }

    std::streamsize xsputn(const char* bytes, std::streamsize size) override
    {
        writeAll(m_descriptor, bytes, static_cast<std::size_t>(size));
        return size;
    }

private:
    int m_descriptor;
};

// Collects what the engine's stream listener writes; each flush ends one
// message ("[INF][entity] text" and a line break, the text possibly of
// several lines), which goes on unless it is information nobody asked for.
class MessageFilterBuffer : public std::streambuf
{
public:
    MessageFilterBuffer(std::streambuf& target, bool showInformation)
        : m_target(target)
        , m_showInformation(showInformation)
    {
    }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            m_message += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* bytes, std::streamsize size) override
    {
        m_message.append(bytes, static_cast<std::size_t>(size));
        return size;
    }

    int sync() override
    {
        if (m_showInformation || m_message.rfind("[INF]", 0) != 0)
            m_target.sputn(m_message.data(), static_cast<std::streamsize>(m_message.size()));
        m_message.clear();
        return 0;
    }

private:
    std::streambuf& m_target;
    const bool m_showInformation;
    std::string m_message;
};

class Route
{
public:
    explicit Route(bool showInformation)
        : m_errorBuffer(STDERR_FILENO)
        , m_filterBuffer(m_errorBuffer, showInformation)
        , m_outputBuffer(std::cout.rdbuf(&m_filterBuffer))
    {
        tts::engine::setDebugOutputEnabled(false);
    }

    // std::cout gets its buffer back before this one is destroyed, at the
    // very end of the process (after the engine host, which was made later).
    ~Route()
    {
        std::cout.flush();
        std::cout.rdbuf(m_outputBuffer);
    }

private:
    DescriptorBuffer m_errorBuffer;
    MessageFilterBuffer m_filterBuffer;
    std::streambuf* const m_outputBuffer;
};

}

void EngineLogRoute::install(bool showInformation)
{
    static Route route(showInformation);
}

}
