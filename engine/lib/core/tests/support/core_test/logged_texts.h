#pragma once

#include <base/log/severity_type.h>
#include <base_test/engine_environment.h>

#include <string>
#include <vector>

namespace tts { namespace engine { namespace test {

// The texts of the messages of one severity that one entity logged, in the
// order they came, so that a test can compare them in one expectation.
inline std::vector<std::string> loggedTexts(const CapturingLogListener& listener, SeverityType severity,
                                            const std::string& entity)
{
    std::vector<std::string> texts;
    for (const LoggedMessage& message : listener.messages)
        if (message.severity == severity && message.entity == entity)
            texts.push_back(message.text);
    return texts;
}

} } }
