#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

namespace veltra {

// The module's standard output as the server reads it: replies, events and
// audio blocks, each written whole under one lock, so that the speech
// thread's events and audio never cut into a reply of the command thread.
// A server that has gone away (a broken pipe) is not written to again.
class ProtocolOutput
{
public:
    explicit ProtocolOutput(int descriptor);
    ProtocolOutput(const ProtocolOutput&) = delete;
    ProtocolOutput& operator=(const ProtocolOutput&) = delete;

    // Writes `text` (whole lines) at once.
    void write(const std::string& text);

    // One 705 audio block of `count` samples at `sampleRate` Hz.
    void writeAudio(const std::int16_t* samples, std::size_t count, unsigned sampleRate);

private:
    const int m_descriptor;
    std::mutex m_mutex;
    bool m_broken = false;
};

}
