#pragma once

#include <base/log/severity_type.h>
#include <base/memory/stl_allocator.h>
#include <base/scoped_singleton.h>
#include <base/string/istring_stream.h>
#include <base/string/string.h>

#include <vector>

namespace tts { namespace engine {

class AllocatorBase;
class LogListener;

// The process-wide engine log: delivers each message to every registered
// listener whose severity mask and entity filter accept it.
class Log : public ScopedSingleton<Log>
{
public:
    explicit Log(AllocatorBase& allocator);
    ~Log();

    void addListener(LogListener& listener);
    void remListener(LogListener& listener);
    void write(SeverityType severity, const char* entityName, const char* text);

    // Whether a message of this severity and entity would reach a listener
    // now; false without a live log. Messages nobody receives are not built.
    static bool isListened(SeverityType severity, const char* entityName);

    AllocatorBase& allocator() const { return m_allocator; }

private:
    AllocatorBase& m_allocator;
    std::vector<LogListener*, StlAllocator<LogListener*>> m_listeners;
};

// Collects one message and hands it to the log when it goes out of scope.
// Without a live log the message is dropped: logging never fails a caller.
// A message no listener accepts when the writer is made is neither
// formatted nor delivered.
class LogWriter
{
public:
    LogWriter(AllocatorBase& allocator, SeverityType severity, const char* entityName);
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;
    ~LogWriter();

    template <typename T>
    LogWriter& operator<<(const T& value)
    {
        if (m_isListened)
            m_stream << value;
        return *this;
    }

    LogWriter& operator<<(const char* value)
    {
        if (m_isListened)
            m_stream << value;
        return *this;
    }

private:
    bool m_isListened;
    String m_entityName;
    String m_text;
    OStringStream m_stream;
    SeverityType m_severity;
};

// The log of one named entity (a processor, a resource, the aggregator):
// stamps every message with the entity's name.
class EntityLog
{
public:
    EntityLog(AllocatorBase& allocator, const char* name);
    EntityLog(AllocatorBase& allocator, const String& name);
    virtual ~EntityLog() = default;

    LogWriter info() const { return LogWriter(m_allocator, SEVERITY_INFO, m_name.c_str()); }
    LogWriter warning() const { return LogWriter(m_allocator, SEVERITY_WARNING, m_name.c_str()); }
    LogWriter error() const { return LogWriter(m_allocator, SEVERITY_ERROR, m_name.c_str()); }

    const String& name() const { return m_name; }

private:
    AllocatorBase& m_allocator;
    String m_name;
};

} }
