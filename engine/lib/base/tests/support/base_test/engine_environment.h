#pragma once

#include <base/log/log.h>
#include <base/log/log_listener.h>
#include <base/memory/default_allocator.h>

#include <string>
#include <vector>

namespace tts { namespace engine { namespace test {

// One message as a listener received it.
struct LoggedMessage
{
    SeverityType severity;
    std::string entity;
    std::string text;
};

// Keeps every message it receives, for assertions on log output.
class CapturingLogListener : public LogListener
{
public:
    explicit CapturingLogListener(AllocatorBase& allocator, unsigned mask = SEVERITY_INFO | SEVERITY_WARNING | SEVERITY_ERROR,
                                  const char* entityFilter = "")
        : LogListener(allocator, mask, entityFilter)
    {
    }

    void onMessage(SeverityType severity, const char* entityName, const char* text) override
    {
        messages.push_back({severity, entityName, text});
    }

    // True when some message of this severity contains `fragment`.
    bool contains(SeverityType severity, const std::string& fragment) const
    {
        for (const LoggedMessage& m : messages)
            if (m.severity == severity && m.text.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    std::vector<LoggedMessage> messages;
};

// The process-wide objects the engine expects, as the host creates them:
// the default allocator, then the log; a capturing listener is attached.
class EngineEnvironment
{
public:
    EngineEnvironment() : log(allocator), listener(allocator) { log.addListener(listener); }
    ~EngineEnvironment() { log.remListener(listener); }

    DefaultAllocator allocator;
    Log log;
    CapturingLogListener listener;
};

} } }
