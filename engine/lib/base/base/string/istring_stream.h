#pragma once

#include <base/string/string.h>

#include <locale>
#include <sstream>
#include <type_traits>

namespace tts { namespace engine {

// Reads typed values from one String (usually a configuration leaf's value).
class IStringStream
{
public:
    explicit IStringStream(const String& text) : m_text(text) {}
    virtual ~IStringStream() = default;

    IStringStream& operator>>(String& out);
    // "True" or "False"; anything else fails an assertion.
    IStringStream& operator>>(bool& out);

    // Numbers: the standard formatted extraction in the classic locale
    // (leading blanks skipped, the longest numeric prefix taken).
    template <typename T, typename = std::enable_if_t<std::is_arithmetic<T>::value>>
    IStringStream& operator>>(T& out)
    {
        std::istringstream stream{std::string(m_text.view())};
        stream.imbue(std::locale::classic());
        stream >> out;
        return *this;
    }

private:
    const String& m_text;
};

// Appends typed values to one String (usually a configuration leaf's value).
class OStringStream
{
public:
    explicit OStringStream(String& text) : m_text(text) {}
    virtual ~OStringStream() = default;

    OStringStream& operator<<(const String& value);
    OStringStream& operator<<(const char* value);
    OStringStream& operator<<(bool value);

    // Numbers as the standard output stream writes them in the classic
    // locale: integers in decimal, floating values with six significant
    // digits and no trailing zeros (1.0 is written 1).
    template <typename T, typename = std::enable_if_t<std::is_arithmetic<T>::value>>
    OStringStream& operator<<(T value)
    {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        stream << value;
        m_text += stream.str().c_str();
        return *this;
    }

private:
    String& m_text;
};

} }
