#include <aggregator/scoped_diagnostics_log_listener.h>

#include <base/log/log.h>

namespace tts { namespace engine {

ScopedDiagnosticsLogListener::ScopedDiagnosticsLogListener(AllocatorBase& allocator, const DiagnosticsSettings& diagnostics)
    : LogListener(allocator, SEVERITY_INFO | SEVERITY_WARNING | SEVERITY_ERROR)
    , m_listener(diagnostics.listenerFor(DF_LOG))
{
    if (m_listener)
        Log::instance().addListener(*this);
}

ScopedDiagnosticsLogListener::~ScopedDiagnosticsLogListener()
{
    if (m_listener)
        Log::instance().remListener(*this);
}

void ScopedDiagnosticsLogListener::onMessage(SeverityType severity, const char* entityName, const char* text)
{
    // Detached while the listener runs, so that what it logs itself is not
    // forwarded back to it.
    Log& log = Log::instance();
    log.remListener(*this);
    try
    {
        String line(allocator());
        formatLine(severity, entityName, text, line);
        m_listener->logMessage(TimeStamp::now(), severity, line.c_str());
    }
    catch (...)
    {
        // Listeners must not throw into the code that logs.
    }
    log.addListener(*this);
}

} }
