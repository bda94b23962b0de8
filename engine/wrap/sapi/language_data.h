#pragma once

#include <sapi/engine.h>

#include <cstddef>
#include <cstdint>

namespace sapi {

// The built-in vocabulary of the text preprocessing: letter names and
// readings, number words and symbol names of both front-end languages. The
// tables shared by the languages hold one text per language, indexed by the
// language number (Engine::kRussian, Engine::kBelarusian). A null text means
// the language has none, unlike "", which is a text. The spaces inside the
// texts belong to them: they separate the words when texts are joined.

constexpr std::size_t kLanguageCount = Engine::kLanguageCount;

// A letter's name (said when it stands alone or is spelled out) and its
// reading (said inside a word).
struct LetterTexts
{
    const wchar_t* name;
    const wchar_t* reading;
};

struct LetterRow
{
    wchar_t letter;
    LetterTexts texts[kLanguageCount];
};

// U+0430..U+045F, in code point order.
constexpr wchar_t kFirstCyrillicLetter = L'\u0430';
constexpr std::size_t kCyrillicLetterCount = 48;
extern const LetterRow kCyrillicLetters[kCyrillicLetterCount];

// a..z.
constexpr std::size_t kLatinLetterCount = 26;
extern const LetterRow kLatinLetters[kLatinLetterCount];

// A letter of one language outside the tables above, found by either case.
struct SpecialLetter
{
    wchar_t upper;
    wchar_t lower;
    const wchar_t* reading;
    const wchar_t* name;
};

// Words of the values 0..9: the digit itself, 10 + value, 10 × value and
// 100 × value. The tens of 0 and 1 and the hundreds of 0 are never said.
struct NumberWordRow
{
    const wchar_t* digit[kLanguageCount];
    const wchar_t* teen[kLanguageCount];
    const wchar_t* tens[kLanguageCount];
    const wchar_t* hundreds[kLanguageCount];
};

constexpr std::size_t kNumberWordCount = 10;
extern const NumberWordRow kNumberWords[kNumberWordCount];

// The five forms of a scale word: form 0 goes with counts ending in 0 or
// 5..9 and with 10..19; forms 1..4 hold the count word of a count ending in
// that digit ("одна тысяча", "две тысячи").
constexpr std::size_t kScaleFormCount = 5;

struct NumberScale
{
    std::uint64_t scale;
    const wchar_t* forms[kLanguageCount][kScaleFormCount];
};

// Trillions, billions, millions, thousands: the largest first.
constexpr std::size_t kNumberScaleCount = 4;
extern const NumberScale kNumberScales[kNumberScaleCount];

// A symbol is named when the level asked for is at least its level: 0 for
// signs said even in running text, up to 3 for blanks, which are named only
// when punctuation is spoken or the symbol is the whole text.
constexpr int kHighestSymbolLevel = 3;

struct SymbolRow
{
    wchar_t symbol;
    int level;
    const wchar_t* names[kLanguageCount];
};

constexpr std::size_t kSymbolCount = 101;
extern const SymbolRow kSymbols[kSymbolCount];

// The record of one language.
struct LanguageData
{
    // Names the language's folder of conf.txt and dictionary.txt.
    const wchar_t* code;
    // The language number: the column of its texts in the shared tables.
    int column;
    const SpecialLetter* specialLetters;
    std::size_t specialLetterCount;
    // A word with none of these is spelled out letter by letter.
    const wchar_t* vowels;
    // Letters that are words of their own, read rather than named.
    const wchar_t* oneLetterWords;
};

extern const LanguageData kRussianLanguageData;
extern const LanguageData kBelarusianLanguageData;

}
