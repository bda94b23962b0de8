#pragma once

#include <base/exception.h>

#include <memory>
#include <string>

namespace tts { namespace engine {

// A failure of the engine's data rather than of the engine: a resource
// database that cannot be opened or read, a table or a blob that is
// missing, a blob whose checksum does not match. Its text is written for the
// user, who can act on it (reinstall or rebuild the database); unlike a
// failed assertion it comes with no assertion report.
class DataError : public Exception
{
public:
    explicit DataError(const std::string& message);

    const char* what() const noexcept override { return m_message->c_str(); }

private:
    explicit DataError(std::shared_ptr<const std::string> message);

    // Shared, so that copying the exception cannot fail.
    std::shared_ptr<const std::string> m_message;
};

} }
