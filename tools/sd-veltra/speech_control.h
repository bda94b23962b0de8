#pragma once

#include <atomic>

namespace veltra {

// What the command thread asks of the speech under way: to stop at once, or
// to pause at the next index mark. Cleared before each message.
class SpeechControl
{
public:
    void reset()
    {
        m_stop = false;
        m_pause = false;
    }
    void requestStop() { m_stop = true; }
    void requestPause() { m_pause = true; }
    bool stopRequested() const { return m_stop; }
    bool pauseRequested() const { return m_pause; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_pause{false};
};

}
