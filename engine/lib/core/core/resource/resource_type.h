#pragma once

#include <base/enum.h>

namespace tts { namespace engine {

// The resources by name, as resource configurations and the run-time
// registry know them. Not every name has an implementation.
enum ResourceType
{
    RT_SIMPLE_DICTIONARY = 0,
    RT_KEY_VALUE_DICTIONARY = 1,
    RT_PHRASE_DICTIONARY = 2,
    RT_YO_DICTIONARY = 3,
    RT_SIMPLE_STRESS_DICTIONARY = 4,
    RT_SIMPLE_STRESS_DB_DICTIONARY = 5,
    RT_CONTEXT_STRESS_DICTIONARY = 6,
    RT_OLD_FORMAT_STRESS_DICTIONARY = 7,
    RT_ISOLATED_STRESS_DICTIONARY = 8,
    RT_FULL_STRESS_DICTIONARY = 9,
    RT_STRESS_PAIR_DICTIONARY = 10,
    RT_WORD_FORMS_DICTIONARY = 11,
    RT_MORPHOLOGY = 12,
    RT_MULTIPHONE_RULES = 13,
    RT_VOICE = 14,
    RT_ABBREVIATION_DICTIONARY = 15,
    RT_COUNT = 16
};

namespace enumeration {
template <>
const Entry* table<ResourceType>();
}

} }
