#pragma once

#include <optional>
#include <string>
#include <vector>

namespace veltra {

// The module's standard input as the server writes it: command lines, the
// parameter lines of SET, AUDIO and LOGLEVEL, and message bodies, each of
// the last two ended by a line holding a single ".".
class ProtocolInput
{
public:
    explicit ProtocolInput(int descriptor);

    // The next line without its line feed (and a CR before it); none at the
    // end of the input.
    std::optional<std::string> readLine();

    // The lines up to the closing "."; none when the input ends first.
    std::optional<std::vector<std::string>> readBlock();

    // A message body: its lines up to the closing ".", a line beginning
    // with ".." losing its first dot, joined by line feeds; none when the
    // input ends first.
    std::optional<std::string> readMessage();

private:
    const int m_descriptor;
    std::string m_buffer;
    bool m_ended = false;
};

}
