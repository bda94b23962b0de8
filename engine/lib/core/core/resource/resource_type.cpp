/*
 * Supplies the ResourceType name table that enumeration lookups use both ways, from name to value
 * and from value to name.
 */
#include <core/resource/resource_type.h>

namespace tts { namespace engine { namespace enumeration {

template <>
const Entry* table<ResourceType>()
{
    // Entries follow the enumerator values 0 to 15 in order, and the enumeration test iterates
    // this order and expects each name to read back to its value. The closing entry pairs no name
    // with RT_COUNT, and the test expects end() to be 16.
    static const Entry entries[] = {
        {"SimpleDictionary", RT_SIMPLE_DICTIONARY},
        {"KeyValueDictionary", RT_KEY_VALUE_DICTIONARY},
        {"PhraseDictionary", RT_PHRASE_DICTIONARY},
        {"YoDictionary", RT_YO_DICTIONARY},
        {"SimpleStressDictionary", RT_SIMPLE_STRESS_DICTIONARY},
        {"SimpleStressDbDictionary", RT_SIMPLE_STRESS_DB_DICTIONARY},
        {"ContextStressDictionary", RT_CONTEXT_STRESS_DICTIONARY},
        {"OldFormatStressDictionary", RT_OLD_FORMAT_STRESS_DICTIONARY},
        {"IsolatedStressDictionary", RT_ISOLATED_STRESS_DICTIONARY},
        {"FullStressDictionary", RT_FULL_STRESS_DICTIONARY},
        {"StressPairDictionary", RT_STRESS_PAIR_DICTIONARY},
        {"WordFormsDictionary", RT_WORD_FORMS_DICTIONARY},
        {"Morphology", RT_MORPHOLOGY},
        {"MultiphoneRules", RT_MULTIPHONE_RULES},
        {"Voice", RT_VOICE},
        {"AbbreviationDictionary", RT_ABBREVIATION_DICTIONARY},
        {nullptr, RT_COUNT},
    };
    return entries;
}

} } }
