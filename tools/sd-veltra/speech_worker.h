#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace veltra {

// Runs the speech of one message at a time on a thread of its own, so that
// the command thread stays free to take a STOP while it speaks.
class SpeechWorker
{
public:
    SpeechWorker();
    // Waits for the speech under way, then ends the thread.
    ~SpeechWorker();
    SpeechWorker(const SpeechWorker&) = delete;
    SpeechWorker& operator=(const SpeechWorker&) = delete;

    // Runs `speech` once the worker is idle (waiting for it if need be).
    void start(std::function<void()> speech);

    // Waits until no speech is under way.
    void waitIdle();

    bool busy();

private:
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<void()> m_speech;
    bool m_running = false;
    bool m_quit = false;
    std::thread m_thread;
};

}
