/*
 * Gives each grammatical attribute enumeration the name table that its lookups use to turn a value
 * into its description name and back. Each table has one entry per value, in value order,
 * beginning with "*" for 0. Each ends with an entry whose name is null and whose value is the
 * enumeration's end value. WordForm reaches these tables through its attribute adapters when it
 * parses or prints a description.
 */
#include <core/data/data/word_form_enums.h>

namespace tts { namespace engine { namespace enumeration {

template <>
const Entry* table<PartOfSpeech>()
{
    // A function-local static, so the array is built once and the returned pointer stays valid for
    // the rest of the program; callers own nothing.
    static const Entry entries[] = {
        {"*", POS_UNDEFINED},
        {"noun", POS_NOUN},
        {"adjective", POS_ADJECTIVE},
        {"pronoun", POS_PRONOUN},
        {"verb", POS_VERB},
        {"participle", POS_PARTICIPLE},
        {"adverbialParticiple", POS_ADVERBIAL_PARTICIPLE},
        {"numeral", POS_NUMERAL},
        {"adverb", POS_ADVERB},
        {"preposition", POS_PREPOSITION},
        {"conjunction", POS_CONJUNCTION},
        {"interjection", POS_INTERJECTION},
        {"particle", POS_PARTICLE},
        {nullptr, POS_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Case>()
{
    // Seven cases, vocative included, take values 1 to 7; CASE_COUNT, 8, is carried only by the
    // closing entry.
    static const Entry entries[] = {
        {"*", CASE_UNDEFINED},
        {"nominative", CASE_NOMINATIVE},
        {"genitive", CASE_GENITIVE},
        {"dative", CASE_DATIVE},
        {"accusative", CASE_ACCUSATIVE},
        {"instrumental", CASE_INSTRUMENTAL},
        {"prepositional", CASE_PREPOSITIONAL},
        {"vocative", CASE_VOCATIVE},
        {nullptr, CASE_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Gender>()
{
    // "common" is a gender value of its own, 4, and does not mean unspecified; only "*" does.
    static const Entry entries[] = {
        {"*", GENDER_UNDEFINED},
        {"masculine", GENDER_MASCULINE},
        {"feminine", GENDER_FEMININE},
        {"neuter", GENDER_NEUTER},
        {"common", GENDER_COMMON},
        {nullptr, GENDER_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Animacy>()
{
    static const Entry entries[] = {
        {"*", ANIMACY_UNDEFINED},
        {"animated", ANIMACY_ANIMATED},
        {"inanimated", ANIMACY_INANIMATED},
        {nullptr, ANIMACY_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Number>()
{
    static const Entry entries[] = {
        {"*", NUMBER_UNDEFINED},
        {"singular", NUMBER_SINGULAR},
        {"plural", NUMBER_PLURAL},
        {nullptr, NUMBER_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Aspect>()
{
    static const Entry entries[] = {
        {"*", ASPECT_UNDEFINED},
        {"perfective", ASPECT_PERFECTIVE},
        {"imperfective", ASPECT_IMPERFECTIVE},
        {nullptr, ASPECT_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Transitivity>()
{
    static const Entry entries[] = {
        {"*", TRANSITIVITY_UNDEFINED},
        {"transitive", TRANSITIVITY_TRANSITIVE},
        {"intransitive", TRANSITIVITY_INTRANSITIVE},
        {nullptr, TRANSITIVITY_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Voice>()
{
    static const Entry entries[] = {
        {"*", VOICE_UNDEFINED},
        {"active", VOICE_ACTIVE},
        {"passive", VOICE_PASSIVE},
        {nullptr, VOICE_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Tense>()
{
    static const Entry entries[] = {
        {"*", TENSE_UNDEFINED},
        {"past", TENSE_PAST},
        {"present", TENSE_PRESENT},
        {"future", TENSE_FUTURE},
        {nullptr, TENSE_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Mood>()
{
    static const Entry entries[] = {
        {"*", MOOD_UNDEFINED},
        {"indicative", MOOD_INDICATIVE},
        {"imperative", MOOD_IMPERATIVE},
        {"conditional", MOOD_CONDITIONAL},
        {"conjunctive", MOOD_CONJUNCTIVE},
        {nullptr, MOOD_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Person>()
{
    // "impersonal" is a fourth person value, 4, and not a form of "unspecified".
    static const Entry entries[] = {
        {"*", PERSON_UNDEFINED},
        {"first", PERSON_FIRST},
        {"second", PERSON_SECOND},
        {"third", PERSON_THIRD},
        {"impersonal", PERSON_IMPERSONAL},
        {nullptr, PERSON_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Variability>()
{
    static const Entry entries[] = {
        {"*", VARIABILITY_UNDEFINED},
        {"variable", VARIABILITY_VARIABLE},
        {"notVariable", VARIABILITY_NOT_VARIABLE},
        {nullptr, VARIABILITY_COUNT},
    };
    return entries;
}

template <>
const Entry* table<ComparisionDegree>()
{
    static const Entry entries[] = {
        {"*", COMPARISION_DEGREE_UNDEFINED},
        {"comparative", COMPARISION_DEGREE_COMPARATIVE},
        {"superlative", COMPARISION_DEGREE_SUPERLATIVE},
        {nullptr, COMPARISION_DEGREE_COUNT},
    };
    return entries;
}

template <>
const Entry* table<ProperName>()
{
    static const Entry entries[] = {
        {"*", PROPER_NAME_UNDEFINED},
        {"name", PROPER_NAME_NAME},
        {"surname", PROPER_NAME_SURNAME},
        {"patronymic", PROPER_NAME_PATRONYMIC},
        {nullptr, PROPER_NAME_COUNT},
    };
    return entries;
}

template <>
const Entry* table<AdjectiveCategory>()
{
    // "relative" is value 2 both here and in the adverb-type table. The key in front of it picks
    // the table, so "adjective_category=relative" and "adverb_type=relative" both give 2, but for
    // different attributes.
    static const Entry entries[] = {
        {"*", ADJECTIVE_CATEGORY_UNDEFINED},
        {"qualitative", ADJECTIVE_CATEGORY_QUALITATIVE},
        {"relative", ADJECTIVE_CATEGORY_RELATIVE},
        {"posesssive", ADJECTIVE_CATEGORY_POSESSSIVE},
        {nullptr, ADJECTIVE_CATEGORY_COUNT},
    };
    return entries;
}

template <>
const Entry* table<AdverbType>()
{
    static const Entry entries[] = {
        {"*", ADVERB_TYPE_UNDEFINED},
        {"interrogative", ADVERB_TYPE_INTERROGATIVE},
        {"relative", ADVERB_TYPE_RELATIVE},
        {nullptr, ADVERB_TYPE_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Shortness>()
{
    static const Entry entries[] = {
        {"*", SHORTNESS_UNDEFINED},
        {"full", SHORTNESS_FULL},
        {"short", SHORTNESS_SHORT},
        {nullptr, SHORTNESS_COUNT},
    };
    return entries;
}

template <>
const Entry* table<NumeralCategory>()
{
    static const Entry entries[] = {
        {"*", NUMERAL_CATEGORY_UNDEFINED},
        {"cardinal", NUMERAL_CATEGORY_CARDINAL},
        {"ordinal", NUMERAL_CATEGORY_ORDINAL},
        {"collective", NUMERAL_CATEGORY_COLLECTIVE},
        {nullptr, NUMERAL_CATEGORY_COUNT},
    };
    return entries;
}

template <>
const Entry* table<Infinitive>()
{
    // The closing entry carries INFINITIVE_END, 4, instead of the value after the last name, 3.
    static const Entry entries[] = {
        {"*", INFINITIVE_UNDEFINED},
        {"infinitive", INFINITIVE_INFINITIVE},
        {"notInfinitive", INFINITIVE_NOT_INFINITIVE},
        {nullptr, INFINITIVE_END},
    };
    return entries;
}

template <>
const Entry* table<PronounPartOfSpeechCategory>()
{
    // "noun", "adjective" and "adverb" also name parts of speech, where their values are 1, 2 and
    // 8; here they are 1, 2 and 3. The key "pronoun_part_of_speech_category" picks this table.
    static const Entry entries[] = {
        {"*", PRONOUN_POS_UNDEFINED},
        {"noun", PRONOUN_POS_NOUN},
        {"adjective", PRONOUN_POS_ADJECTIVE},
        {"adverb", PRONOUN_POS_ADVERB},
        {nullptr, PRONOUN_POS_COUNT},
    };
    return entries;
}

} } }
