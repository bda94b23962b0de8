#pragma once

#include <base_test/engine_environment.h>

#include <string>

namespace tts { namespace engine { namespace test {

// The text of the first Error that `entity` logged; "" when it logged none.
// A malformed data line is reported this way by the resource that reads it,
// before the assertion fails.
inline std::string firstErrorOf(const CapturingLogListener& listener, const std::string& entity)
{
    for (const LoggedMessage& message : listener.messages)
        if (message.severity == SEVERITY_ERROR && message.entity == entity)
            return message.text;
    return "";
}

} } }
