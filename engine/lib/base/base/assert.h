#pragma once

namespace tts { namespace engine {

class String;

// Checks a condition. When it is false, writes the six-line assertion report
// to the engine log (severity Error, entity "Base") and throws Exception
// carrying `message`. Assertions are always active: they are the engine's
// error-reporting mechanism.
void engineAssert(const char* file, const char* function, unsigned line,
                  bool condition, const char* message);

// Builds the report text exactly as it is logged.
void formatAssertionReport(const char* file, const char* function, unsigned line,
                           const char* message, String& out);

} }

#define TTS_ASSERT(condition) \
    ::tts::engine::engineAssert(__FILE__, __PRETTY_FUNCTION__, __LINE__, \
                                static_cast<bool>(condition), #condition)
