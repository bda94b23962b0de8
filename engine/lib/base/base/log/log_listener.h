#pragma once

#include <base/log/severity_type.h>
#include <base/string/string.h>

#include <ostream>

namespace tts { namespace engine {

class AllocatorBase;

// Receives the log's messages that match its severity mask and entity
// filter (empty = every entity). onMessage must not throw.
class LogListener
{
public:
    LogListener(AllocatorBase& allocator, unsigned mask, const char* entityFilter = "");
    virtual ~LogListener() = default;

    virtual void onMessage(SeverityType severity, const char* entityName, const char* text) = 0;

    // Appends "[INF]", "[WRN]" or "[ERR]" and "[<entity>]" to `out`.
    void formatHeader(SeverityType severity, const char* entityName, String& out) const;

    bool accepts(SeverityType severity, const char* entityName) const;

    unsigned mask() const { return m_mask; }
    const String& entityFilter() const { return m_entityFilter; }
    AllocatorBase& allocator() const { return m_allocator; }

protected:
    // header + " " + text
    void formatLine(SeverityType severity, const char* entityName, const char* text, String& out) const;

private:
    AllocatorBase& m_allocator;
    unsigned m_mask;
    String m_entityFilter;
};

// Writes each message as one flushed line to an output stream.
class OStreamLogListener : public LogListener
{
public:
    OStreamLogListener(AllocatorBase& allocator, std::ostream& stream, unsigned mask, const char* entityFilter = "");

    void onMessage(SeverityType severity, const char* entityName, const char* text) override;

private:
    std::ostream& m_stream;
};

// Sends each message to the host's debug channel as UTF-16, followed by a
// separate line break (see debug_output.h for where that channel goes here).
class MsvcDebugOutputLogListener : public LogListener
{
public:
    MsvcDebugOutputLogListener(AllocatorBase& allocator, unsigned mask, const char* entityFilter = "");

    void onMessage(SeverityType severity, const char* entityName, const char* text) override;
};

} }
