#include <core/processor/phonetic/letter_to_phoneme_conversion_be_processor.h>

#include <base/string/symbol_tools.h>
#include <core/data/token/phonemic_word_token.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/phonetic/belarusian_consonant_conversion.h>
#include <core/processor/phonetic/belarusian_letter.h>
#include <core/processor/phonetic/belarusian_letter_set.h>
#include <core/processor/phonetic/tools/letters.h>
#include <core/processor/phonetic/tools/phonemic_word_run.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

namespace {

using belarusianLetters::is;
using belarusianLetters::kNone;
using belarusianLetters::oneOf;

// A vowel letter: its phoneme stressed and unstressed, the letters before it
// that make it begin with the glide j, and whether it only ever stands
// stressed (Belarusian spelling writes an unstressed о as а, so an
// unstressed о or ё means the word's stress is wrong; it is still read at
// full quality).
struct BelarusianVowel
{
    CodePoint letter;
    Phoneme stressed;
    Phoneme unstressed;
    BelarusianLetterSet glideAfter;
    bool isAlwaysStressed;
};

// я ё ю е begin with j after ў and wherever no consonant precedes them: at
// the word's start, after a vowel, ь or the apostrophe; і only after ў or
// the apostrophe.
constexpr BelarusianLetterSet kAfterNonConsonant = is(BLC_NO_LETTER | BLC_NOT_CONSONANT, U"ў");
constexpr BelarusianLetterSet kAfterSeparator = oneOf(U"ў'");

const BelarusianVowel kVowels[] = {
    {U'а', PH_AA, PH_A, kNone, false},
    {U'я', PH_AA, PH_A, kAfterNonConsonant, false},
    {U'о', PH_OO, PH_OO, kNone, true},
    {U'ё', PH_OO, PH_OO, kAfterNonConsonant, true},
    {U'у', PH_UU, PH_U, kNone, false},
    {U'ю', PH_UU, PH_U, kAfterNonConsonant, false},
    {U'э', PH_EE, PH_E, kNone, false},
    {U'е', PH_EE, PH_E, kAfterNonConsonant, false},
    {U'і', PH_II, PH_I, kAfterSeparator, false},
    {U'ы', PH_YY, PH_Y, kNone, false},
};

bool isStressed(const PhonemicWordToken& word, std::size_t index)
{
    return word.isAgPrimary() && word.getStress().isSet() && word.getStress().getPosition() == index;
}

}

LetterToPhonemeConversionBeProcessor::LetterToPhonemeConversionBeProcessor(AllocatorBase& allocator,
                                                                           ResourceManager& resources,
                                                                           const DataBranch& parameters,
                                                                           const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_language(parameters::language(parameters))
{
}

void LetterToPhonemeConversionBeProcessor::run(TokenList& list)
{
    log().info() << "LetterToPhonemeConversionProcessor begin";
    forEachPair<PhraseStartToken, PhraseEndToken>(
        list, [&](const TokenPtr<PhraseStartToken>& start, const TokenPtr<PhraseEndToken>& end) {
            convertPhrase(list, start, end);
        });
    log().info() << "LetterToPhonemeConversionBeProcessor end";
}

void LetterToPhonemeConversionBeProcessor::convertPhrase(TokenList& list, const TokenPtr<PhraseStartToken>& start,
                                                         const TokenPtr<PhraseEndToken>& end) const
{
    const PhonemicWordRun words(list, start, end);
    replaceWordsByPhonemes(allocator(), list, words, [&](std::size_t word, std::size_t index, WordPhonemes& phonemes) {
        convertLetter(words, belarusianLetterAt(words, word, index), phonemes);
    });
}

void LetterToPhonemeConversionBeProcessor::convertLetter(const PhonemicWordRun& words, const BelarusianLetter& letter,
                                                         WordPhonemes& out) const
{
    if (symbol::isVowel(m_language, letter.cur))
    {
        convertVowel(words, letter, out);
        return;
    }
    // ь, the apostrophe and letters of no row give nothing, silently.
    const Phoneme consonant = belarusianConsonants::convert(m_language, letter);
    if (consonant != PH_UNDEFINED)
        out.push_back(consonant);
}

void LetterToPhonemeConversionBeProcessor::convertVowel(const PhonemicWordRun& words, const BelarusianLetter& letter,
                                                        WordPhonemes& out) const
{
    const BelarusianVowel* vowel = letters::findRow(kVowels, letter.cur);
    if (!vowel)
        return;
    const PhonemicWordToken& word = *words.token(letter.word);
    const bool stressed = isStressed(word, letter.index);
    if (vowel->isAlwaysStressed && !stressed)
        log().warning() << "Invalid stress. Word: '" << word.getValue() << "'. Vowel '"
                        << letters::toText(allocator(), vowel->letter) << "' in belorussian language can't be unstressed.";
    if (vowel->glideAfter.contains(m_language, letter.prev, letter.cur))
        out.push_back(PH_J);
    out.push_back(stressed ? vowel->stressed : vowel->unstressed);
}

} }
