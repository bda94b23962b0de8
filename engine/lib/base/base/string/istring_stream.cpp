/*
 * Non-template conversions of the string streams. Strings pass through unchanged, and booleans use
 * the words "True" and "False" both ways, so what OStringStream writes, IStringStream reads back.
 */
#include <base/string/istring_stream.h>

#include <base/assert.h>

namespace tts { namespace engine {

IStringStream& IStringStream::operator>>(String& out)
{
    out = m_text;
    return *this;
}

IStringStream& IStringStream::operator>>(bool& out)
{
    // The match is exact and case-sensitive: "true" fails the assertion and leaves `out`
    // unchanged.
    if (m_text == "True")
        out = true;
    else if (m_text == "False")
        out = false;
    else
        TTS_ASSERT(false && "String to bool conversion");
    return *this;
}

OStringStream& OStringStream::operator<<(const String& value)
{
    m_text += value;
    return *this;
}

OStringStream& OStringStream::operator<<(const char* value)
{
    m_text += value;
    return *this;
}

OStringStream& OStringStream::operator<<(bool value)
{
    m_text += value ? "True" : "False";
    return *this;
}

} }
