/*
 * Holds the engine library for the process and remembers the aggregator's last configuration
 * together with its failure, so callers can skip a configuration identical to the last one and
 * still learn why it failed.
 */
#include <sapi/engine_host.h>

#include <iostream>

namespace sapi {

using namespace tts::engine;

namespace {

// Both listeners get info, warnings and errors.
constexpr unsigned kLogMask = SEVERITY_INFO | SEVERITY_WARNING | SEVERITY_ERROR;

DataBranch ConstructionTree(AllocatorBase& allocator, const std::string& dbPath)
{
    DataBranch construction(allocator, "Construction");
    // The database path reaches the aggregator as the ConnectionString of its construction tree.
    construction.appendLeaf("ConnectionString").value = dbPath.c_str();
    return construction;
}

}

EngineHost::ListenerAttachment::ListenerAttachment(Log& log, std::initializer_list<LogListener*> listeners)
    : m_log(log), m_listeners(listeners)
{
    for (LogListener* listener : m_listeners)
        m_log.addListener(*listener);
}

EngineHost::ListenerAttachment::~ListenerAttachment()
{
    for (LogListener* listener : m_listeners)
        m_log.remListener(*listener);
}

// Members are initialised in declaration order, so the listeners are attached before the
// aggregator is built. A null watcher is replaced by the host's own diagnostics listener with
// flags 0.
EngineHost::EngineHost(const std::string& dbPath, DiagnosticsListener* watcher, int flags)
    : m_dbPath(dbPath)
    , m_log(m_allocator)
    , m_debugListener(m_allocator, kLogMask)
    , m_streamListener(m_allocator, std::cout, kLogMask)
    , m_attachment(m_log, {&m_debugListener, &m_streamListener})
    , m_aggregator(m_allocator, watcher ? watcher : &m_diagnostics, watcher ? flags : 0, ConstructionTree(m_allocator, m_dbPath))
    , m_configuration(m_allocator)
{
}

bool EngineHost::IsConfiguredWith(const DataBranch& configuration) const
{
    return m_configuration == configuration;
}

void EngineHost::Configure(const DataBranch& configuration)
{
    m_configuration = configuration;
    // Cleared before the attempt, so a configuration that succeeds leaves no failure behind.
    m_configurationFailure = nullptr;
    try
    {
        m_aggregator.config(configuration);
    }
    catch (...)
    {
        // Stored before being rethrown, so ThrowIfConfigurationFailed can repeat it while this
        // configuration stays in place.
        m_configurationFailure = std::current_exception();
        throw;
    }
}

void EngineHost::ThrowIfConfigurationFailed() const
{
    if (m_configurationFailure)
        std::rethrow_exception(m_configurationFailure);
}

}
