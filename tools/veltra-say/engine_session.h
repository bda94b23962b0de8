#pragma once

#include "options.h"

#include <aggregator/aggregator.h>
#include <base/log/log.h>
#include <base/log/log_listener.h>
#include <base/memory/default_allocator.h>

#include <memory>
#include <string>

namespace veltra {

// The engine as this tool hosts it: the process-wide allocator and log (its
// messages go to standard error: warnings and errors always, information
// with --verbose) and one aggregator configured from the options.
class EngineSession
{
public:
    EngineSession(const Options& options, const std::string& databasePath);
    ~EngineSession();

    tts::engine::Aggregator& aggregator() { return *m_aggregator; }
    tts::engine::AllocatorBase& allocator() { return m_allocator; }

private:
    tts::engine::DefaultAllocator m_allocator;
    tts::engine::Log m_log;
    tts::engine::OStreamLogListener m_listener;
    std::unique_ptr<tts::engine::Aggregator> m_aggregator;
};

}
