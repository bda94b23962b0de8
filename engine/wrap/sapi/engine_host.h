#pragma once

#include <aggregator/aggregator.h>
#include <aggregator/diagnostics_listener.h>
#include <base/data_branch.h>
#include <base/log/log.h>
#include <base/log/log_listener.h>
#include <base/memory/default_allocator.h>

#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

namespace sapi {

// The engine library as the front-end runs it, once per process: the
// default allocator, the engine log with a debugger-output and a
// standard-output listener, and one aggregator over the resource database.
// The allocator, the log and the aggregator's registries are process-wide,
// so only one host can live at a time; nothing in it is locked (see
// SharedEngine).
class EngineHost
{
public:
    // `watcher` (not owned; null for none) receives the aggregator's
    // diagnostics calls that `flags` (DF_* bits) select.
    EngineHost(const std::string& dbPath, tts::engine::DiagnosticsListener* watcher, int flags);
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    const std::string& GetDbPath() const { return m_dbPath; }
    tts::engine::AllocatorBase& GetAllocator() { return m_allocator; }
    tts::engine::Aggregator& GetAggregator() { return m_aggregator; }

    // True when `configuration` is the configuration the aggregator was given last.
    bool IsConfiguredWith(const tts::engine::DataBranch& configuration) const;

    // Configures the aggregator. The configuration is remembered before the
    // aggregator takes it, so one that fails counts as given: the aggregator
    // then fails every run until it is configured with another one.
    void Configure(const tts::engine::DataBranch& configuration);

    // Throws again what the last configuration threw, when it failed, so
    // that every text it fails says why (a damaged resource, say).
    void ThrowIfConfigurationFailed() const;

private:
    // Keeps listeners attached to the log while it lives, so that they are
    // taken off before they are destroyed, also when the host's construction
    // fails.
    class ListenerAttachment
    {
    public:
        ListenerAttachment(tts::engine::Log& log, std::initializer_list<tts::engine::LogListener*> listeners);
        ListenerAttachment(const ListenerAttachment&) = delete;
        ListenerAttachment& operator=(const ListenerAttachment&) = delete;
        ~ListenerAttachment();

    private:
        tts::engine::Log& m_log;
        const std::vector<tts::engine::LogListener*> m_listeners;
    };

    tts::engine::DefaultAllocator m_allocator;
    const std::string m_dbPath;
    tts::engine::Log m_log;
    tts::engine::MsvcDebugOutputLogListener m_debugListener;
    tts::engine::OStreamLogListener m_streamListener;
    ListenerAttachment m_attachment;
    tts::engine::DiagnosticsListener m_diagnostics;
    tts::engine::Aggregator m_aggregator;
    tts::engine::DataBranch m_configuration;
    std::exception_ptr m_configurationFailure;
};

}
