#pragma once

#include <base/exception.h>

#include <functional>
#include <string>

namespace tts { namespace engine { namespace test {

// The condition text of the assertion that `call` fails, or "" when it
// completes.
inline std::string failureOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const Exception& e)
    {
        return e.what();
    }
    return "";
}

} } }
