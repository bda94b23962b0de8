#pragma once

#include <base/enum.h>

namespace tts { namespace engine {

// Severities are bit values so that a listener holds a set of them as a mask.
enum SeverityType
{
    SEVERITY_INFO = 1,
    SEVERITY_WARNING = 2,
    SEVERITY_ERROR = 8,
    SEVERITY_END = 16
};

namespace enumeration {
template <>
const Entry* table<SeverityType>();
}

} }
