#pragma once

#include <exception>

namespace tts { namespace engine {

// The one failure type of the engine library. It carries a pointer to a
// constant text (the failed condition), never a copy, so throwing it cannot
// itself fail for lack of memory.
class Exception : public std::exception
{
public:
    explicit Exception(const char* message) noexcept : m_message(message) {}

    const char* what() const noexcept override { return m_message; }

private:
    const char* m_message;
};

} }
