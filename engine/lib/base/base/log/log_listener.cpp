/*
 * Formats log messages and hands them to concrete listeners. accepts decides from the severity bit
 * and the entity filter whether a listener wants a message. formatHeader and formatLine append
 * "[SEV][entity] text" to a caller's String. Each onMessage builds that line in the listener's own
 * allocator and writes it out, and both catch every exception so a failing stream, allocation or
 * conversion never reaches the code that logs.
 */
#include <base/log/log_listener.h>

#include <base/assert.h>
#include <base/log/debug_output.h>
#include <base/string/utf16.h>

namespace tts { namespace engine {

LogListener::LogListener(AllocatorBase& allocator, unsigned mask, const char* entityFilter)
    : m_allocator(allocator)
    , m_mask(mask)
    , m_entityFilter(entityFilter, allocator)
{
}

void LogListener::formatHeader(SeverityType severity, const char* entityName, String& out) const
{
    out += "[";
    switch (severity)
    {
    case SEVERITY_INFO: out += "INF"; break;
    case SEVERITY_WARNING: out += "WRN"; break;
    case SEVERITY_ERROR: out += "ERR"; break;
    // If the assertion does not stop execution, nothing is written between the first brackets and
    // the header reads "[][entity]".
    default: TTS_ASSERT(false && "Invalid severity");
    }
    out += "]";
    out += "[";
    out += entityName;
    out += "]";
}

bool LogListener::accepts(SeverityType severity, const char* entityName) const
{
    // Severities are distinct bits, so a mask tests set membership. For example, mask 10 (warning
    // plus error) rejects info (1) and accepts error (8). An empty filter matches every entity;
    // otherwise the name must match exactly.
    return (static_cast<unsigned>(severity) & m_mask) != 0 && (m_entityFilter.isEmpty() || m_entityFilter == entityName);
}

void LogListener::formatLine(SeverityType severity, const char* entityName, const char* text, String& out) const
{
    formatHeader(severity, entityName, out);
    out += " ";
    out += text;
}

OStreamLogListener::OStreamLogListener(AllocatorBase& allocator, std::ostream& stream, unsigned mask, const char* entityFilter)
    : LogListener(allocator, mask, entityFilter)
    , m_stream(stream)
{
}

void OStreamLogListener::onMessage(SeverityType severity, const char* entityName, const char* text)
{
    try
    {
        String line(allocator());
        formatLine(severity, entityName, text, line);
        // std::endl flushes after every line, so a message is already on the stream when onMessage
        // returns.
        m_stream << line.c_str() << std::endl;
    }
    catch (...)
    {
        // Listeners must not throw into the code that logs.
    }
}

MsvcDebugOutputLogListener::MsvcDebugOutputLogListener(AllocatorBase& allocator, unsigned mask, const char* entityFilter)
    : LogListener(allocator, mask, entityFilter)
{
}

void MsvcDebugOutputLogListener::onMessage(SeverityType severity, const char* entityName, const char* text)
{
    try
    {
        String line(allocator());
        formatLine(severity, entityName, text, line);
        debugOutput(toUtf16Lenient(line).c_str());
        debugOutput(u"\n");
    }
    catch (...)
    {
        // Listeners must not throw into the code that logs.
    }
}

} }
