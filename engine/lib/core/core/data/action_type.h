#pragma once

#include <base/enum.h>

namespace tts { namespace engine {

// The edits a token list reports to its listener; diagnostics name them.
enum ActionType
{
    AT_ADD_AFTER = 0,
    AT_REMOVE = 1,
    AT_COUNT = 2
};

namespace enumeration {
template <>
const Entry* table<ActionType>();
}

} }
