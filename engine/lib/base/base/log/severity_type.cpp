/*
 * Gives each severity its name for the enumeration helpers; the null-named SEVERITY_END entry ends
 * the table.
 */
#include <base/log/severity_type.h>

namespace tts { namespace engine { namespace enumeration {

template <>
const Entry* table<SeverityType>()
{
    static const Entry entries[] = {
        {"Info", SEVERITY_INFO},
        {"Warning", SEVERITY_WARNING},
        {"Error", SEVERITY_ERROR},
        {nullptr, SEVERITY_END},
    };
    return entries;
}

} } }
