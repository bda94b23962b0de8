#pragma once

#include <sapi/engine_host.h>

#include <memory>
#include <mutex>
#include <string>

namespace sapi {

// The engine library as all engine wrappers of a process share it: the
// engine host, made by the first initialisation that finds the resource
// database and kept until the process ends, the lock that serialises every
// use of it, and the count of wrappers initialised so far.
class SharedEngine
{
public:
    // The process's shared engine.
    static SharedEngine& Instance();

    SharedEngine() = default;
    SharedEngine(const SharedEngine&) = delete;
    SharedEngine& operator=(const SharedEngine&) = delete;

    // Guards the host, the aggregator and the count. Recursive, so that a
    // thread holding it can still call what takes it.
    std::recursive_mutex& GetMutex() { return m_mutex; }

    // Counts one more initialised wrapper and returns its number, from 1.
    unsigned CountWrapper();

    // The host, made on the first call: std::runtime_error "No resources: "
    // + `dbPath` when there is no host yet and `dbPath` names no file. Once
    // made, the host keeps its database whatever later calls name.
    EngineHost& GetHost(const std::string& dbPath);

    // The host made from now on reports the diagnostics calls that `flags`
    // (DF_* bits) select to `watcher` (not owned; it must outlive the host),
    // for tools that show what the engine does with a host's text. A host
    // made already keeps what it had.
    void Watch(tts::engine::DiagnosticsListener& watcher, int flags);

private:
    std::recursive_mutex m_mutex;
    unsigned m_wrapperCount = 0;
    std::unique_ptr<EngineHost> m_host;
    tts::engine::DiagnosticsListener* m_watcher = nullptr;
    int m_watchFlags = 0;
};

}
