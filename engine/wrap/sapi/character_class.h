#pragma once

#include <string_view>

namespace sapi {

// Classes of the text preprocessing's character loop. A character takes the
// first class whose test it passes, in the order stress mark, separator,
// letter, digit; everything else is a symbol. Letters are those of Unicode,
// so Cyrillic needs no class of its own.
enum CharacterClass
{
    CC_LETTER,
    CC_DIGIT,
    CC_SYMBOL,
    CC_STRESS_MARK,
    CC_SEPARATOR
};

CharacterClass ClassOf(wchar_t c);

// U+0301 COMBINING ACUTE ACCENT or "+" after the stressed letter.
bool IsStressMark(wchar_t c);

// Letters and stress marks: what words are made of.
bool IsWordCharacter(wchar_t c);

// `text` without the blanks around it: spaces, tabs, vertical tabs, bells,
// carriage returns and line feeds.
std::wstring_view TrimBlanks(std::wstring_view text);

}
