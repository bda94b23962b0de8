#pragma once

#include "options.h"
#include <aggregator/diagnostics_listener.h>

#include <aggregator/aggregator.h>
#include <base/log/log.h>
#include <base/log/log_listener.h>
#include <base/memory/default_allocator.h>

#include <memory>
#include <string>

namespace veltra {

// The engine as this tool hosts it: the process-wide log (its messages go
// to standard error: warnings and errors always, information with
// --verbose) and one aggregator configured from the options, both drawing
// on the process-wide allocator, which the caller owns and keeps alive
// longer. With --trace every diagnostics call of the aggregator, from its
// construction to its destruction, is printed on standard error; with
// --dump words each run's words after stress placement on standard output.
class EngineSession
{
public:
    EngineSession(tts::engine::DefaultAllocator& allocator, const Options& options, const std::string& databasePath);
    ~EngineSession();

    tts::engine::Aggregator& aggregator() { return *m_aggregator; }

private:
    tts::engine::Log m_log;
    tts::engine::OStreamLogListener m_listener;
    std::unique_ptr<tts::engine::DiagnosticsListener> m_watcher;
    std::unique_ptr<tts::engine::Aggregator> m_aggregator;
};

}
