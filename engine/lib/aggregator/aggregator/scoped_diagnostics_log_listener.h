#pragma once

#include <aggregator/diagnostics_settings.h>
#include <base/log/log_listener.h>

namespace tts { namespace engine {

class AllocatorBase;

// Forwards the log's messages to the diagnostics listener as logMessage
// while an aggregator operation is under way: for its own lifetime it is
// attached to the log, if DF_LOG asks for the messages at all.
class ScopedDiagnosticsLogListener : public LogListener
{
public:
    ScopedDiagnosticsLogListener(AllocatorBase& allocator, const DiagnosticsSettings& diagnostics);
    ~ScopedDiagnosticsLogListener() override;

    ScopedDiagnosticsLogListener(const ScopedDiagnosticsLogListener&) = delete;
    ScopedDiagnosticsLogListener& operator=(const ScopedDiagnosticsLogListener&) = delete;

    void onMessage(SeverityType severity, const char* entityName, const char* text) override;

private:
    DiagnosticsListener* m_listener;
};

} }
