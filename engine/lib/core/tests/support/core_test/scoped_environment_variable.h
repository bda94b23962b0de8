#pragma once

#include <base/string/utf16.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tts { namespace engine { namespace test {

// Sets an environment variable (to a UTF-8 value) for the object's lifetime
// and then restores the value it had (or its absence). On Windows an empty
// value removes the variable.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(const char* name, const std::string& value) : m_name(name)
    {
        m_previous = get(name);
        set(name, &value);
    }

    ~ScopedEnvironmentVariable() { set(m_name, m_previous ? &*m_previous : nullptr); }

    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
#ifdef _WIN32
    // The wide functions, so values keep every letter; they change the
    // process's environment too, which Windows' own functions read.
    static std::wstring wide(const std::string& text)
    {
        const std::u16string units = toUtf16(String(text.c_str()));
        return std::wstring(units.begin(), units.end());
    }

    static std::optional<std::string> get(const std::string& name)
    {
        const wchar_t* value = _wgetenv(wide(name).c_str());
        if (!value)
            return std::nullopt;
        const std::wstring units(value);
        return fromUtf16Lenient(std::u16string(units.begin(), units.end()));
    }

    static void set(const std::string& name, const std::string* value)
    {
        _wputenv_s(wide(name).c_str(), value ? wide(*value).c_str() : L"");
    }
#else
    static std::optional<std::string> get(const std::string& name)
    {
        const char* value = std::getenv(name.c_str());
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    static void set(const std::string& name, const std::string* value)
    {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
#endif

    std::string m_name;
    std::optional<std::string> m_previous;
};

// Sends the engine's temporary files to `folder` for the object's lifetime,
// through the variable the platform reads first: TMPDIR on POSIX, TMP on
// Windows.
class ScopedTemporaryFolder
{
public:
    explicit ScopedTemporaryFolder(const std::string& folder) : m_variable(kVariable, folder) {}

private:
#ifdef _WIN32
    static constexpr const char* kVariable = "TMP";
#else
    static constexpr const char* kVariable = "TMPDIR";
#endif

    ScopedEnvironmentVariable m_variable;
};

} } }
