/*
 * Builds a DataError from text, keeping the message in a shared string that what() returns.
 */
#include <base/data_error.h>

namespace tts { namespace engine {

DataError::DataError(const std::string& message) : DataError(std::make_shared<const std::string>(message))
{
}

DataError::DataError(std::shared_ptr<const std::string> message) : Exception(message->c_str()), m_message(std::move(message))
{
}

} }
