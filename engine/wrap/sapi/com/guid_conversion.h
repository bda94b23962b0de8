#pragma once

#include <sapi/com/com_system.h>
#include <sapi/platform/guid.h>

#include <cstring>

namespace sapi { namespace com {

// The platform layer's GUID has the system's layout; these copy between
// the two types.
static_assert(sizeof(platform::GUID) == sizeof(::GUID), "GUID layouts match");

inline platform::GUID ToPlatformGuid(const ::GUID& guid)
{
    platform::GUID result;
    std::memcpy(&result, &guid, sizeof(result));
    return result;
}

inline ::GUID ToComGuid(const platform::GUID& guid)
{
    ::GUID result;
    std::memcpy(&result, &guid, sizeof(result));
    return result;
}

} }
