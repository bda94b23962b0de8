#include <base/assert.h>

#include <base/exception.h>
#include <base/log/log.h>
#include <base/memory/default_allocator.h>
#include <base/string/istring_stream.h>
#include <base/string/string.h>

namespace tts { namespace engine {

void formatAssertionReport(const char* file, const char* function, unsigned line,
                           const char* message, String& out)
{
    OStringStream stream(out);
    stream << "Assertion failed. " << "\n"
           << "    file: " << file << "\n"
           << "    func: " << function << "\n"
           << "    line: " << line << "\n"
           << "    msg:  " << message << "\n";
}

void engineAssert(const char* file, const char* function, unsigned line,
                  bool condition, const char* message)
{
    if (condition)
        return;

    // The report needs both the default allocator and the log; without them
    // (for instance while the engine host is being torn down) the exception
    // alone still reaches the caller.
    if (DefaultAllocator::exists() && Log::exists())
    {
        AllocatorBase& allocator = DefaultAllocator::instance();
        String report(allocator);
        formatAssertionReport(file, function, line, message, report);
        Log::instance().write(SEVERITY_ERROR, "Base", report.c_str());
    }
    throw Exception(message);
}

} }
