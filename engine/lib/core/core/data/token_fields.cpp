/*
 * Holds the name tables of the token field enumerations. Each entry pairs the text used in token
 * descriptions with its enum value, and "*" stands for the undefined value. A null-named entry
 * holding the _COUNT value closes each table. The tables are function-local statics, built on the
 * first call and returned by address.
 */
#include <core/data/token_fields.h>

namespace tts { namespace engine { namespace enumeration {

template <>
const Entry* table<SymbolCategory>()
{
    // SymbolCategory starts at 1, so its undefined entry "*" carries 1, not 0; each entry states
    // its value explicitly rather than relying on its position.
    static const Entry entries[] = {
        {"*", SC_UNDEFINED},
        {"TargetLangLetter", SC_TARGET_LANG_LETTER},
        {"EnglishLetter", SC_ENGLISH_LETTER},
        {"Number", SC_NUMBER},
        {"Stop", SC_STOP},
        {"Whitespace", SC_WHITESPACE},
        {"SpecialSign", SC_SPECIAL_SIGN},
        {nullptr, SC_COUNT},
    };
    return entries;
}

template <>
const Entry* table<PunctuationMarkCategory>()
{
    // The names are the marks themselves, so "..." is an entry of its own beside ".".
    static const Entry entries[] = {
        {"*", PMC_UNDEFINED},
        {".", PMC_DOT},
        {"?", PMC_QUESTION},
        {"!", PMC_EXCLAMATION},
        {"...", PMC_ELLIPSIS},
        {":", PMC_COLON},
        {";", PMC_SEMICOLON},
        {",", PMC_COMMA},
        {"-", PMC_DASH},
        {"(", PMC_LEFT_PARENTHESIS},
        {")", PMC_RIGHT_PARENTHESIS},
        {nullptr, PMC_COUNT},
    };
    return entries;
}

template <>
const Entry* table<UnitCategory>()
{
    static const Entry entries[] = {
        {"*", UC_UNDEFINED},
        {"Numeral", UC_NUMERAL},
        {"OrdinalNumeral", UC_ORDINAL_NUMERAL},
        {"RomanNumeral", UC_ROMAN_NUMERAL},
        {nullptr, UC_COUNT},
    };
    return entries;
}

template <>
const Entry* table<LetterCase>()
{
    // WordToken reads and writes its "case" leaf by these names.
    static const Entry entries[] = {
        {"*", LC_UNDEFINED},
        {"Lower", LC_LOWER},
        {"Upper", LC_UPPER},
        {"StartsWithCapital", LC_STARTS_WITH_CAPITAL},
        {nullptr, LC_COUNT},
    };
    return entries;
}

template <>
const Entry* table<ContourType>()
{
    // Contours are named by their digits only.
    static const Entry entries[] = {
        {"*", CT_UNDEFINED},
        {"1", CT_1},
        {"2", CT_2},
        {"3", CT_3},
        {"4", CT_4},
        {nullptr, CT_COUNT},
    };
    return entries;
}

template <>
const Entry* table<PauseType>()
{
    // Each name is distinct, so a pause read back from its text gets the class it was written
    // with: "(,)", "(,,)" and "(,-,)" are three separate classes.
    static const Entry entries[] = {
        {"*", PAUSE_UNDEFINED},
        {"(..)", PAUSE_DOT_DOT},
        {"(.)", PAUSE_DOT},
        {"(-.)", PAUSE_DASH_DOT},
        {"(:)", PAUSE_COLON},
        {"(;)", PAUSE_SEMICOLON},
        {"(,.)", PAUSE_COMMA_DOT},
        {"(,)", PAUSE_COMMA},
        {"(-,)", PAUSE_DASH_COMMA},
        {"(-)", PAUSE_DASH},
        {"(,,)", PAUSE_COMMA_COMMA},
        {"(=)", PAUSE_EQUAL},
        {"(,-,)", PAUSE_COMMA_DASH_COMMA},
        {"(?)", PAUSE_QUESTION},
        {"(?.)", PAUSE_QUESTION_DOT},
        {"(!)", PAUSE_EXCLAMATION},
        {"(!.)", PAUSE_EXCLAMATION_DOT},
        {"(w)", PAUSE_WORD},
        {"(ag)", PAUSE_ACCENT_GROUP},
        {nullptr, PAUSE_COUNT},
    };
    return entries;
}

} } }
