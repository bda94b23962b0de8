/*
 * Runs one function at a time on a background thread. m_running, guarded by m_mutex, is the shared
 * state, and m_changed signals each change to it. start waits until the previous function has
 * finished before it queues the next; the loop clears m_running once the function returns, and the
 * destructor waits for idle before it tells the loop to quit.
 */
#include <sd-veltra/speech_worker.h>

namespace veltra {

SpeechWorker::SpeechWorker() : m_thread(&SpeechWorker::loop, this)
{
}

SpeechWorker::~SpeechWorker()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_running; });
        m_quit = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SpeechWorker::start(std::function<void()> speech)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_running; });
        m_speech = std::move(speech);
        m_running = true;
    }
    m_changed.notify_all();
}

void SpeechWorker::waitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_running; });
}

bool SpeechWorker::busy()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

void SpeechWorker::loop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        m_changed.wait(lock, [this] { return m_running || m_quit; });
        // Quit is acted on only when no speech is queued.
        if (!m_running)
            return;
        std::function<void()> speech = std::move(m_speech);
        // The lock is released while the speech runs, so busy, waitIdle and start on the command
        // thread are not blocked by it.
        lock.unlock();
        speech();
        lock.lock();
        m_running = false;
        m_changed.notify_all();
    }
}

}
