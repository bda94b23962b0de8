#pragma once

#include <base/string/string.h>

namespace tts { namespace engine {

class AllocatorBase;

// One reading of a word found in the morphology tables: the columns of its
// `Form` row as stored (enumeration names, empty when not specified; the
// integer flags as set or not) and its normal form. Turning the names into
// enumeration values is the business of the morphology resource.
struct WordFormRecord
{
    explicit WordFormRecord(AllocatorBase& allocator)
        : normForm(allocator)
        , partOfSpeech(allocator)
        , theCase(allocator)
        , gender(allocator)
        , animacy(allocator)
        , number(allocator)
        , aspect(allocator)
        , transitivity(allocator)
        , voice(allocator)
        , tense(allocator)
        , person(allocator)
        , comparisionDegree(allocator)
        , properName(allocator)
        , adverbType(allocator)
        , numeralCategory(allocator)
        , pronounCategoryByPartOfSpeech(allocator)
    {
    }

    String normForm;
    String partOfSpeech;
    String theCase;
    String gender;
    String animacy;
    String number;
    String aspect;
    String transitivity;
    String voice;
    String tense;
    String person;
    String comparisionDegree;
    String properName;
    String adverbType;
    String numeralCategory;
    String pronounCategoryByPartOfSpeech;
    bool isImperative = false;
    bool isNotVariable = false;
    bool isQualitative = false;
    bool isShort = false;
    bool isVerbInfinitive = false;
};

} }
