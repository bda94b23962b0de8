/*
 * Sets or removes one environment variable for the life of the object. The constructor records any
 * old value before Set applies the new one, and the destructor hands that record back to Set, so a
 * variable that was unset is removed again. Copying is deleted so that the restore runs only once.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace sapi { namespace test {

// Sets (or, with no value, removes) an environment variable and restores it
// when the object goes.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(const char* name, const std::optional<std::string>& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        Set(value);
    }

    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

    ~ScopedEnvironmentVariable() { Set(m_old); }

private:
    void Set(const std::optional<std::string>& value) const
    {
        if (value)
            setenv(m_name.c_str(), value->c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

    std::string m_name;
    std::optional<std::string> m_old;
};

} }
