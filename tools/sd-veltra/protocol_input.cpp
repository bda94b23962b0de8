/*
 * Splits the bytes read from a descriptor into lines, then groups lines into blocks and message
 * bodies that end at a lone dot. readLine keeps unread bytes in m_buffer between calls, so
 * readBlock and readMessage, both built on it, can be mixed on one stream. Once a read returns end
 * of input or an error other than an interruption, no further read is tried and only complete
 * buffered lines are still returned.
 */
#include <sd-veltra/protocol_input.h>

#include <unistd.h>

#include <cerrno>

namespace veltra {

namespace {

constexpr std::size_t kReadSize = 65536;
const std::string kBlockEnd = ".";

}

ProtocolInput::ProtocolInput(int descriptor) : m_descriptor(descriptor)
{
}

std::optional<std::string> ProtocolInput::readLine()
{
    std::size_t end = m_buffer.find('\n');
    while (end == std::string::npos && !m_ended)
    {
        char chunk[kReadSize];
        const ssize_t count = ::read(m_descriptor, chunk, sizeof(chunk));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
        {
            m_ended = true;
            break;
        }
        // Only the bytes just appended can hold the first line feed, because the older ones were
        // already searched.
        const std::size_t searchFrom = m_buffer.size();
        m_buffer.append(chunk, static_cast<std::size_t>(count));
        end = m_buffer.find('\n', searchFrom);
    }
    if (end == std::string::npos)
        return std::nullopt;
    std::string line = m_buffer.substr(0, end);
    m_buffer.erase(0, end + 1);
    // A line ended by CR LF loses the CR as well; a CR anywhere else in the line stays.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::optional<std::vector<std::string>> ProtocolInput::readBlock()
{
    std::vector<std::string> lines;
    for (std::optional<std::string> line = readLine(); line; line = readLine())
    {
        if (*line == kBlockEnd)
            return lines;
        lines.push_back(std::move(*line));
    }
    return std::nullopt;
}

std::optional<std::string> ProtocolInput::readMessage()
{
    std::optional<std::vector<std::string>> lines = readBlock();
    if (!lines)
        return std::nullopt;
    std::string message;
    for (std::size_t i = 0; i < lines->size(); ++i)
    {
        const std::string& line = (*lines)[i];
        if (i > 0)
            message.push_back('\n');
        // The first dot is dropped only when a line starts with two dots, so "..x" becomes ".x"; a
        // lone "." never gets here, because readBlock took it as the end.
        message.append(line, line.compare(0, 2, "..") == 0 ? 1 : 0, std::string::npos);
    }
    return message;
}

}
