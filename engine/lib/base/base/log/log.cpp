/*
 * Delivers log messages from LogWriter objects to the listeners registered on the single Log,
 * filtered by each listener's accepts(). A LogWriter decides at construction whether anyone
 * listens. If so, it collects text in its stream and hands it to Log::write when it is destroyed.
 * If not, it keeps no entity name and delivers nothing.
 */
#include <base/log/log.h>

#include <base/assert.h>
#include <base/log/log_listener.h>

#include <algorithm>

namespace tts { namespace engine {

Log::Log(AllocatorBase& allocator)
    : m_allocator(allocator)
    , m_listeners(StlAllocator<LogListener*>(allocator))
{
}

Log::~Log() = default;

void Log::addListener(LogListener& listener)
{
    // A listener may be registered once only.
    const bool isNotFound = std::find(m_listeners.begin(), m_listeners.end(), &listener) == m_listeners.end();
    TTS_ASSERT(isNotFound && "You are trying to add log listener which already added into log.");
    m_listeners.push_back(&listener);
}

void Log::remListener(LogListener& listener)
{
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), &listener);
    const bool isFound = it != m_listeners.end();
    TTS_ASSERT(isFound && "You are trying to remove log listener which is not added into log.");
    m_listeners.erase(it);
}

void Log::write(SeverityType severity, const char* entityName, const char* text)
{
    // Listeners may detach and attach again while they handle a message, so
    // the delivery walks a snapshot and skips listeners removed meanwhile.
    const std::vector<LogListener*> snapshot(m_listeners.begin(), m_listeners.end());
    for (LogListener* listener : snapshot)
    {
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
            continue;
        if (listener->accepts(severity, entityName))
            listener->onMessage(severity, entityName, text);
    }
}

bool Log::isListened(SeverityType severity, const char* entityName)
{
    // Without a Log instance nobody listens, so writers created while no log exists stay silent.
    if (!exists())
        return false;
    const Log& log = instance();
    return std::any_of(log.m_listeners.begin(), log.m_listeners.end(),
                       [&](const LogListener* listener) { return listener->accepts(severity, entityName); });
}

LogWriter::LogWriter(AllocatorBase& allocator, SeverityType severity, const char* entityName)
    : m_isListened(Log::isListened(severity, entityName))
    , m_entityName(m_isListened ? entityName : "", allocator)
    , m_text(allocator)
    , m_stream(m_text)
    , m_severity(severity)
{
}

LogWriter::~LogWriter()
{
    // The log is checked again because it may be gone by now. A listener added after construction
    // gets nothing, as m_isListened was fixed then.
    if (!m_isListened || !Log::exists())
        return;
    try
    {
        Log::instance().write(m_severity, m_entityName.c_str(), m_text.c_str());
    }
    catch (...)
    {
        // A destructor must not throw; a listener that fails loses this message only.
    }
}

EntityLog::EntityLog(AllocatorBase& allocator, const char* name) : m_allocator(allocator), m_name(name, allocator) {}

EntityLog::EntityLog(AllocatorBase& allocator, const String& name) : m_allocator(allocator), m_name(name, allocator) {}

} }
