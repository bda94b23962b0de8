/*
 * Keeps one engine host per process, made lazily by GetHost under the recursive mutex. The watcher
 * and flags are read only when the host is built, so Watch only changes what a host made
 * afterwards receives.
 */
#include <sapi/shared_engine.h>

#include <sapi/platform/file_access.h>

#include <stdexcept>

namespace sapi {

SharedEngine& SharedEngine::Instance()
{
    static SharedEngine engine;
    return engine;
}

unsigned SharedEngine::CountWrapper()
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return ++m_wrapperCount;
}

EngineHost& SharedEngine::GetHost(const std::string& dbPath)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_host)
    {
        // The file check runs only while no host exists, so once a host is made, later paths are
        // never checked.
        if (!platform::FileExists(dbPath))
            throw std::runtime_error("No resources: " + dbPath);
        m_host = std::make_unique<EngineHost>(dbPath, m_watcher, m_watchFlags);
    }
    return *m_host;
}

void SharedEngine::Watch(tts::engine::DiagnosticsListener& watcher, int flags)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_watcher = &watcher;
    m_watchFlags = flags;
}

}
