#include <core/processor/normalization/unit_extraction/tools/latin_letters.h>

#include <iterator>

namespace tts { namespace engine { namespace latin_letters {

namespace {

// The Russian names of the English letters a to z, for both cases.
const char* const kLetterNames[] = {
    "эй", "би", "си", "ди", "и",  "эф", "джи", "эйч", "ай", "джей", "кей", "эл",      "эм",
    "эн", "оу", "пи", "кью", "ар", "эс", "ти", "ю",   "ви", "дабэлъю", "экс", "вай", "зэд",
};

const char* findInAlphabet(CodePoint letter, CodePoint first)
{
    return letter >= first && letter - first < std::size(kLetterNames) ? kLetterNames[letter - first] : nullptr;
}

}

// The lower-case letters are tried first, then the upper-case ones.
const char* letterName(CodePoint letter)
{
    const char* name = findInAlphabet(letter, 'a');
    return name ? name : findInAlphabet(letter, 'A');
}

} } }
