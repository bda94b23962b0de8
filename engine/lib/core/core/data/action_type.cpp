/*
 * Names each ActionType for diagnostics. The null-named AT_COUNT entry ends the table.
 */
#include <core/data/action_type.h>

namespace tts { namespace engine { namespace enumeration {

template <>
const Entry* table<ActionType>()
{
    static const Entry entries[] = {
        {"AddAfter", AT_ADD_AFTER},
        {"Remove", AT_REMOVE},
        {nullptr, AT_COUNT},
    };
    return entries;
}

} } }
