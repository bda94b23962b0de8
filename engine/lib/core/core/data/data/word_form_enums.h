/*
 * Declares the twenty enumerations that WordForm stores, one per grammatical attribute, and the
 * name-table specialisations defined for them. WordForm keeps the values as plain ints and its
 * getters cast them back. Each enumeration's table maps the same numbers to names, so a value's
 * number and its table position have to stay equal. Every enumeration except Infinitive ends with
 * a COUNT value one past its last named value.
 */
#pragma once

#include <base/enum.h>

namespace tts { namespace engine {

// The grammatical attributes of a word form. In every one of them 0, named
// "*", means "not specified"; the names are the texts of word-form
// descriptions and are spelled as the dictionaries spell them.

enum PartOfSpeech
{
    // Zero is the value a new WordForm gives every attribute, and the one its description leaves
    // out.
    POS_UNDEFINED = 0,
    POS_NOUN = 1,
    POS_ADJECTIVE = 2,
    POS_PRONOUN = 3,
    POS_VERB = 4,
    POS_PARTICIPLE = 5,
    POS_ADVERBIAL_PARTICIPLE = 6,
    POS_NUMERAL = 7,
    POS_ADVERB = 8,
    POS_PREPOSITION = 9,
    POS_CONJUNCTION = 10,
    POS_INTERJECTION = 11,
    POS_PARTICLE = 12,
    // Not a part of speech: one past the last value, it marks the end of the name table.
    POS_COUNT = 13
};

enum Case
{
    CASE_UNDEFINED = 0,
    CASE_NOMINATIVE = 1,
    CASE_GENITIVE = 2,
    CASE_DATIVE = 3,
    CASE_ACCUSATIVE = 4,
    CASE_INSTRUMENTAL = 5,
    CASE_PREPOSITIONAL = 6,
    CASE_VOCATIVE = 7,
    CASE_COUNT = 8
};

enum Gender
{
    GENDER_UNDEFINED = 0,
    GENDER_MASCULINE = 1,
    GENDER_FEMININE = 2,
    GENDER_NEUTER = 3,
    GENDER_COMMON = 4,
    GENDER_COUNT = 5
};

enum Animacy
{
    ANIMACY_UNDEFINED = 0,
    ANIMACY_ANIMATED = 1,
    ANIMACY_INANIMATED = 2,
    ANIMACY_COUNT = 3
};

enum Number
{
    NUMBER_UNDEFINED = 0,
    NUMBER_SINGULAR = 1,
    NUMBER_PLURAL = 2,
    NUMBER_COUNT = 3
};

enum Aspect
{
    ASPECT_UNDEFINED = 0,
    ASPECT_PERFECTIVE = 1,
    ASPECT_IMPERFECTIVE = 2,
    ASPECT_COUNT = 3
};

enum Transitivity
{
    TRANSITIVITY_UNDEFINED = 0,
    TRANSITIVITY_TRANSITIVE = 1,
    TRANSITIVITY_INTRANSITIVE = 2,
    TRANSITIVITY_COUNT = 3
};

enum Voice
{
    VOICE_UNDEFINED = 0,
    VOICE_ACTIVE = 1,
    VOICE_PASSIVE = 2,
    VOICE_COUNT = 3
};

enum Tense
{
    TENSE_UNDEFINED = 0,
    TENSE_PAST = 1,
    TENSE_PRESENT = 2,
    TENSE_FUTURE = 3,
    TENSE_COUNT = 4
};

enum Mood
{
    MOOD_UNDEFINED = 0,
    MOOD_INDICATIVE = 1,
    MOOD_IMPERATIVE = 2,
    MOOD_CONDITIONAL = 3,
    MOOD_CONJUNCTIVE = 4,
    MOOD_COUNT = 5
};

enum Person
{
    PERSON_UNDEFINED = 0,
    PERSON_FIRST = 1,
    PERSON_SECOND = 2,
    PERSON_THIRD = 3,
    // A fourth person value, not a way of leaving the person unspecified.
    PERSON_IMPERSONAL = 4,
    PERSON_COUNT = 5
};

enum Variability
{
    VARIABILITY_UNDEFINED = 0,
    VARIABILITY_VARIABLE = 1,
    VARIABILITY_NOT_VARIABLE = 2,
    VARIABILITY_COUNT = 3
};

enum ComparisionDegree
{
    COMPARISION_DEGREE_UNDEFINED = 0,
    COMPARISION_DEGREE_COMPARATIVE = 1,
    COMPARISION_DEGREE_SUPERLATIVE = 2,
    COMPARISION_DEGREE_COUNT = 3
};

enum ProperName
{
    PROPER_NAME_UNDEFINED = 0,
    PROPER_NAME_NAME = 1,
    PROPER_NAME_SURNAME = 2,
    PROPER_NAME_PATRONYMIC = 3,
    PROPER_NAME_COUNT = 4
};

enum AdjectiveCategory
{
    ADJECTIVE_CATEGORY_UNDEFINED = 0,
    ADJECTIVE_CATEGORY_QUALITATIVE = 1,
    ADJECTIVE_CATEGORY_RELATIVE = 2,
    ADJECTIVE_CATEGORY_POSESSSIVE = 3,
    ADJECTIVE_CATEGORY_COUNT = 4
};

enum AdverbType
{
    ADVERB_TYPE_UNDEFINED = 0,
    ADVERB_TYPE_INTERROGATIVE = 1,
    ADVERB_TYPE_RELATIVE = 2,
    ADVERB_TYPE_COUNT = 3
};

enum Shortness
{
    SHORTNESS_UNDEFINED = 0,
    SHORTNESS_FULL = 1,
    SHORTNESS_SHORT = 2,
    SHORTNESS_COUNT = 3
};

enum NumeralCategory
{
    NUMERAL_CATEGORY_UNDEFINED = 0,
    NUMERAL_CATEGORY_CARDINAL = 1,
    NUMERAL_CATEGORY_ORDINAL = 2,
    NUMERAL_CATEGORY_COLLECTIVE = 3,
    NUMERAL_CATEGORY_COUNT = 4
};

// Unlike the other attributes, the end value is not the number of values:
// a tolerant lookup of an unknown name returns 4.
enum Infinitive
{
    INFINITIVE_UNDEFINED = 0,
    INFINITIVE_INFINITIVE = 1,
    INFINITIVE_NOT_INFINITIVE = 2,
    INFINITIVE_END = 4
};

// A pronoun's category by the part of speech it stands for; these values are numbered on their own
// and differ from the PartOfSpeech values of the same names.
enum PronounPartOfSpeechCategory
{
    PRONOUN_POS_UNDEFINED = 0,
    PRONOUN_POS_NOUN = 1,
    PRONOUN_POS_ADJECTIVE = 2,
    PRONOUN_POS_ADVERB = 3,
    PRONOUN_POS_COUNT = 4
};

namespace enumeration {
// An explicit specialisation must be declared before any use that would instantiate it. These
// declarations let every unit that includes this header use the tables defined with them instead
// of the primary template.
template <>
const Entry* table<PartOfSpeech>();
template <>
const Entry* table<Case>();
template <>
const Entry* table<Gender>();
template <>
const Entry* table<Animacy>();
template <>
const Entry* table<Number>();
template <>
const Entry* table<Aspect>();
template <>
const Entry* table<Transitivity>();
template <>
const Entry* table<Voice>();
template <>
const Entry* table<Tense>();
template <>
const Entry* table<Mood>();
template <>
const Entry* table<Person>();
template <>
const Entry* table<Variability>();
template <>
const Entry* table<ComparisionDegree>();
template <>
const Entry* table<ProperName>();
template <>
const Entry* table<AdjectiveCategory>();
template <>
const Entry* table<AdverbType>();
template <>
const Entry* table<Shortness>();
template <>
const Entry* table<NumeralCategory>();
template <>
const Entry* table<Infinitive>();
template <>
const Entry* table<PronounPartOfSpeechCategory>();
}

} }
