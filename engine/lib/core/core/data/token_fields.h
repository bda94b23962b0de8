#pragma once

#include <base/enum.h>

namespace tts { namespace engine {

// The enumerations that token fields take. Tokens store them as int; the
// name tables give their texts in token descriptions. "*" is the value a
// field has when nothing more specific is known.

// The class of the characters of a text fragment.
enum SymbolCategory
{
    SC_UNDEFINED = 1,
    SC_TARGET_LANG_LETTER = 2,
    SC_ENGLISH_LETTER = 3,
    SC_NUMBER = 4,
    SC_STOP = 5,
    SC_WHITESPACE = 6,
    SC_SPECIAL_SIGN = 7,
    SC_COUNT = 8
};

// A punctuation mark, named by the mark itself.
enum PunctuationMarkCategory
{
    PMC_UNDEFINED = 1,
    PMC_DOT = 2,
    PMC_QUESTION = 3,
    PMC_EXCLAMATION = 4,
    PMC_ELLIPSIS = 5,
    PMC_COLON = 6,
    PMC_SEMICOLON = 7,
    PMC_COMMA = 8,
    PMC_DASH = 9,
    PMC_LEFT_PARENTHESIS = 10,
    PMC_RIGHT_PARENTHESIS = 11,
    PMC_COUNT = 12
};

// The kind of text unit a unit bracket pair encloses.
enum UnitCategory
{
    UC_UNDEFINED = 1,
    UC_NUMERAL = 2,
    // A number written with the ending of an ordinal (5-й, 10-го): the unit
    // holds the number's words and, last, the ending as written.
    UC_ORDINAL_NUMERAL = 3,
    // A Roman numeral (XXI, IV): the unit holds the number's words and,
    // last, the numeral as written.
    UC_ROMAN_NUMERAL = 4,
    UC_COUNT = 5
};

// How a word is written: all lower case, all upper case, or capitalised.
enum LetterCase
{
    LC_UNDEFINED = 0,
    LC_LOWER = 1,
    LC_UPPER = 2,
    LC_STARTS_WITH_CAPITAL = 3,
    LC_COUNT = 4
};

// Intonation contour of a syntagma.
enum ContourType
{
    CT_UNDEFINED = 0,
    CT_1 = 1,
    CT_2 = 2,
    CT_3 = 3,
    CT_4 = 4,
    CT_COUNT = 5
};

// Class of the pause at a syntagma boundary, named after the punctuation
// that calls for it ("(w)" a word boundary, "(ag)" an accent group boundary).
enum PauseType
{
    PAUSE_UNDEFINED = 0,
    PAUSE_DOT_DOT = 1,
    PAUSE_DOT = 2,
    PAUSE_DASH_DOT = 3,
    PAUSE_COLON = 4,
    PAUSE_SEMICOLON = 5,
    PAUSE_COMMA_DOT = 6,
    PAUSE_COMMA = 7,
    PAUSE_DASH_COMMA = 8,
    PAUSE_DASH = 9,
    PAUSE_COMMA_COMMA = 10,
    PAUSE_EQUAL = 11,
    PAUSE_COMMA_DASH_COMMA = 12,
    PAUSE_QUESTION = 13,
    PAUSE_QUESTION_DOT = 14,
    PAUSE_EXCLAMATION = 15,
    PAUSE_EXCLAMATION_DOT = 16,
    PAUSE_WORD = 17,
    PAUSE_ACCENT_GROUP = 18,
    PAUSE_COUNT = 19
};

namespace enumeration {
template <>
const Entry* table<SymbolCategory>();
template <>
const Entry* table<PunctuationMarkCategory>();
template <>
const Entry* table<UnitCategory>();
template <>
const Entry* table<LetterCase>();
template <>
const Entry* table<ContourType>();
template <>
const Entry* table<PauseType>();
}

} }
