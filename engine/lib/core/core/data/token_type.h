/*
 * Numbers the token types 1 to 32, with TT_COUNT one past the last, and declares the name-table
 * specialisation that goes with them.
 */
#pragma once

#include <base/enum.h>

namespace tts { namespace engine {

// The type of a token, one per token class. 0 is not a token type.
enum TokenType
{
    TT_TEXT = 1,
    TT_POSITION = 2,
    TT_FRAGMENT = 3,
    TT_UNIT_START = 4,
    TT_UNIT_END = 5,
    TT_WORD = 6,
    TT_WORD_START = 7,
    TT_WORD_END = 8,
    TT_PUNCTUATION_MARK = 9,
    TT_PHONEMIC_WORD = 10,
    TT_ACCENT_GROUP_START = 11,
    TT_ACCENT_GROUP_END = 12,
    TT_SYLLABLE_START = 13,
    TT_SYLLABLE_END = 14,
    TT_SYNTAGMA_START = 15,
    TT_SYNTAGMA_END = 16,
    TT_PHRASE_START = 17,
    TT_PHRASE_END = 18,
    TT_LAB = 19,
    TT_PHONEME = 20,
    TT_SPEECH = 21,
    TT_AG_LM_TAG_START = 22,
    TT_AG_LM_TAG_END = 23,
    TT_ORIG_LM_TAG_START = 24,
    TT_ORIG_LM_TAG_END = 25,
    TT_REPL_LM_TAG_START = 26,
    TT_REPL_LM_TAG_END = 27,
    TT_STRESS_LM_TAG_START = 28,
    TT_STRESS_LM_TAG_END = 29,
    TT_SYNT_LM_TAG = 30,
    TT_SUB_LM_TAG_START = 31,
    TT_SUB_LM_TAG_END = 32,
    // TT_COUNT is one more than the highest type, not the number of types, because 0 is unused;
    // TokenRunTimes sizes its array as TT_COUNT - 1 = 32.
    TT_COUNT = 33
};

namespace enumeration {
template <>
const Entry* table<TokenType>();
}

} }
