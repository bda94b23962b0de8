/*
 * Supplies the name table the enumeration helpers read for TokenType. Each entry pairs a name with
 * its value, and a null name paired with TT_COUNT ends the table.
 */
#include <core/data/token_type.h>

namespace tts { namespace engine { namespace enumeration {

template <>
const Entry* table<TokenType>()
{
    // A function-local static, built on the first call and kept for the rest of the program.
    // Entries run in value order, 1 through 32, one per token type; only the terminator carries
    // TT_COUNT.
    static const Entry entries[] = {
        {"Text", TT_TEXT},
        {"Position", TT_POSITION},
        {"Fragment", TT_FRAGMENT},
        {"UnitStart", TT_UNIT_START},
        {"UnitEnd", TT_UNIT_END},
        {"Word", TT_WORD},
        {"WordStart", TT_WORD_START},
        {"WordEnd", TT_WORD_END},
        {"PunctuationMark", TT_PUNCTUATION_MARK},
        {"PhonemicWord", TT_PHONEMIC_WORD},
        {"AccentGroupStart", TT_ACCENT_GROUP_START},
        {"AccentGroupEnd", TT_ACCENT_GROUP_END},
        {"SyllableStart", TT_SYLLABLE_START},
        {"SyllableEnd", TT_SYLLABLE_END},
        {"SyntagmaStart", TT_SYNTAGMA_START},
        {"SyntagmaEnd", TT_SYNTAGMA_END},
        {"PhraseStart", TT_PHRASE_START},
        {"PhraseEnd", TT_PHRASE_END},
        {"Lab", TT_LAB},
        {"Phoneme", TT_PHONEME},
        {"Speech", TT_SPEECH},
        {"AgLmTagStart", TT_AG_LM_TAG_START},
        {"AgLmTagEnd", TT_AG_LM_TAG_END},
        {"OrigLmTagStart", TT_ORIG_LM_TAG_START},
        {"OrigLmTagEnd", TT_ORIG_LM_TAG_END},
        {"ReplLmTagStart", TT_REPL_LM_TAG_START},
        {"ReplLmTagEnd", TT_REPL_LM_TAG_END},
        {"StressLmTagStart", TT_STRESS_LM_TAG_START},
        {"StressLmTagEnd", TT_STRESS_LM_TAG_END},
        {"SyntLmTag", TT_SYNT_LM_TAG},
        {"SubLmTagStart", TT_SUB_LM_TAG_START},
        {"SubLmTagEnd", TT_SUB_LM_TAG_END},
        {nullptr, TT_COUNT},
    };
    // The pointer carries no length, so the null-named terminator is the only end marker for
    // whoever walks it.
    return entries;
}

} } }
