#include <core/processor/phonetic/letter_to_phoneme_conversion_ru_processor.h>

#include <base/string/symbol_tools.h>
#include <core/data/token/phonemic_word_token.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_tools.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/phonetic/russian_consonant_conversion.h>
#include <core/processor/phonetic/russian_letter.h>
#include <core/processor/phonetic/tools/letters.h>
#include <core/processor/phonetic/tools/phonemic_word_run.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

namespace {

using letters::findRow;
using letters::isOneOf;

// Letters of the other alphabet that Russian text may carry, read as their
// Russian counterparts.
struct LetterSpelling
{
    CodePoint letter;
    CodePoint russian;
};

const LetterSpelling kRussianSpellings[] = {{U'і', U'и'}, {U'ў', U'у'}};

// A vowel letter: the base vowel it is read as, and whether it begins with
// the glide j where it does not follow a consonant.
struct RussianVowel
{
    CodePoint letter;
    CodePoint base;
    bool isIotated;
};

const RussianVowel kVowels[] = {
    {U'а', U'а', false}, {U'я', U'а', true}, {U'о', U'о', false}, {U'ё', U'о', true}, {U'у', U'у', false},
    {U'ю', U'у', true},  {U'э', U'э', false}, {U'е', U'э', true}, {U'ы', U'ы', false}, {U'и', U'и', false},
};

// The phonemes of a base vowel (the letter) stressed and unstressed. An
// unstressed о is a unless its word keeps it at full quality.
struct VowelQuality
{
    CodePoint letter;
    Phoneme stressed;
    Phoneme unstressed;
};

const VowelQuality kVowelQualities[] = {
    {U'а', PH_AA, PH_A}, {U'и', PH_II, PH_I}, {U'о', PH_OO, PH_A},
    {U'у', PH_UU, PH_U}, {U'ы', PH_YY, PH_Y}, {U'э', PH_EE, PH_E},
};

constexpr CodePoint kO = U'о';

// Vowels read differently after certain letters, tried before the general
// rule: the vowel after a letter of `prev` (after a word ending in a
// consonant when `afterConsonantWord`), stressed only when `onlyStressed`,
// is read as `base`, with a j before it when `hasGlide`. A group's first
// letter has no letter before it, so none of these applies to it.
struct VowelAfterLetter
{
    CodePoint letter;
    const char32_t* prev;
    bool afterConsonantWord;
    bool onlyStressed;
    bool hasGlide;
    CodePoint base;
};

const VowelAfterLetter kVowelsAfterLetters[] = {
    {U'о', U"ъь", false, true, true, U'о'},
    {U'и', U"ь", false, false, true, U'и'},
    {U'и', U"жшцъ", false, false, false, U'ы'},
    {U'и', nullptr, true, false, false, U'ы'},
};

constexpr char32_t kSigns[] = U"ъь";

// Whether the letter is the first of a word whose previous word in the group
// ends in a consonant.
bool followsConsonantWord(TtsLang language, const RussianLetter& letter)
{
    return letter.isWordInitial && symbol::isConsonant(language, letter.prev);
}

const VowelAfterLetter* findVowelAfterLetter(TtsLang language, const RussianLetter& letter, bool isStressed)
{
    for (const VowelAfterLetter& row : kVowelsAfterLetters)
    {
        const bool prevMatches = row.afterConsonantWord ? followsConsonantWord(language, letter) : isOneOf(letter.prev, row.prev);
        if (row.letter == letter.cur && prevMatches && (isStressed || !row.onlyStressed))
            return &row;
    }
    return nullptr;
}

// Whether an iotated vowel letter is read with its j: it begins the group,
// follows a vowel or a sign, or begins a word after a consonant.
bool takesGlide(TtsLang language, const RussianLetter& letter)
{
    return letter.isGroupInitial || symbol::isVowel(language, letter.prev) || isOneOf(letter.prev, kSigns) ||
           followsConsonantWord(language, letter);
}

}

LetterToPhonemeConversionRuProcessor::LetterToPhonemeConversionRuProcessor(AllocatorBase& allocator,
                                                                           ResourceManager& resources,
                                                                           const DataBranch& parameters,
                                                                           const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_notFullQualityODict(parameters::resource<SimpleDictionary>(resources, parameters, "NotFullQualityODict"))
    , m_forbidOtoADict(parameters::resource<SimpleDictionary>(resources, parameters, "ForbidOtoADictDb"))
    , m_language(parameters::language(parameters))
{
}

void LetterToPhonemeConversionRuProcessor::run(TokenList& list)
{
    log().info() << "LetterToPhonemeConversionProcessor begin";
    forEachPair<AccentGroupStartToken, AccentGroupEndToken>(
        list, [&](const TokenPtr<AccentGroupStartToken>& start, const TokenPtr<AccentGroupEndToken>& end) {
            convertGroup(list, start, end);
        });
    log().info() << "LetterToPhonemeConversionRuProcessor end";
}

void LetterToPhonemeConversionRuProcessor::convertGroup(TokenList& list, const TokenPtr<AccentGroupStartToken>& start,
                                                        const TokenPtr<AccentGroupEndToken>& end) const
{
    // Every word is respelled before any is converted, so that a letter's
    // neighbours in the next word are read respelled too.
    forEachToken<PhonemicWordToken>(
        list, [&](const TokenPtr<PhonemicWordToken>& word) { list.replace(word, withRussianLetters(*word)); }, start,
        end);

    const PhonemicWordRun words(list, start, end);
    const Group group{list, start, end, words};
    const std::size_t undefined = replaceWordsByPhonemes(
        allocator(), list, words, [&](std::size_t word, std::size_t index, WordPhonemes& phonemes) {
            convertLetter(group, russianLetterAt(words, word, index), phonemes);
        });
    for (std::size_t i = 0; i < undefined; ++i)
        log().warning() << "Undefined phoneme was found.";
}

TokenPtr<PhonemicWordToken> LetterToPhonemeConversionRuProcessor::withRussianLetters(const PhonemicWordToken& word) const
{
    const String& written = word.getValue();
    String value(allocator());
    for (String::CharIterator it = written.charBegin(), end = written.charEnd(); it != end; ++it)
    {
        const LetterSpelling* spelling = findRow(kRussianSpellings, *it);
        value += spelling ? spelling->russian : *it;
    }
    return token::make<PhonemicWordToken>(allocator(), value, word.getStress(), word.isAgPrimary());
}

void LetterToPhonemeConversionRuProcessor::convertLetter(const Group& group, const RussianLetter& letter,
                                                         WordPhonemes& out) const
{
    if (symbol::isVowel(m_language, letter.cur))
        convertVowel(group, letter, out);
    else if (!russianConsonants::convertPaired(letter, out) && !russianConsonants::convertOdd(letter, out) &&
             !symbol::isUnvoiced(m_language, letter.cur))
        log().warning() << "Can't find phoneme for letter '" << letters::toText(allocator(), letter.cur) << "' in AG '"
                        << groupText(group, true) << "'.";
}

void LetterToPhonemeConversionRuProcessor::convertVowel(const Group& group, const RussianLetter& letter,
                                                        WordPhonemes& out) const
{
    const VowelStressType type = vowelStressType(group, letter);
    if (type == VST_UNDEFINED)
    {
        log().warning() << "The vowel conversion couldn't find stress type for vowel '"
                        << letters::toText(allocator(), letter.cur) << "'.";
        return;
    }
    if (const VowelAfterLetter* special = findVowelAfterLetter(m_language, letter, type == VST_STRESSED))
    {
        if (special->hasGlide)
            out.push_back(PH_J);
        out.push_back(vowelChoice(group, letter, special->base, type));
        return;
    }
    const RussianVowel* vowel = findRow(kVowels, letter.cur);
    if (!vowel)
    {
        out.push_back(PH_UNDEFINED);
        return;
    }
    if (vowel->isIotated && takesGlide(m_language, letter))
        out.push_back(PH_J);
    out.push_back(vowelChoice(group, letter, vowel->base, type));
}

LetterToPhonemeConversionRuProcessor::VowelStressType
LetterToPhonemeConversionRuProcessor::vowelStressType(const Group& group, const RussianLetter& letter) const
{
    const PhonemicWordToken& word = *group.words.token(letter.word);
    if (word.isAgPrimary())
    {
        if (!word.getStress().isSet())
        {
            log().warning() << "Primary AG word '" << word.getValue() << "' has vowel but doesn't has stress.";
            return VST_UNDEFINED;
        }
        const std::size_t stress = word.getStress().getPosition();
        return letter.index < stress ? VST_BEFORE_STRESS : letter.index > stress ? VST_AFTER_STRESS : VST_STRESSED;
    }
    for (std::size_t other = letter.word + 1; other < group.words.size(); ++other)
        if (group.words.token(other)->isAgPrimary())
            return towardsPrimary(*group.words.token(other), VST_BEFORE_STRESS);
    for (std::size_t other = letter.word; other-- > 0;)
        if (group.words.token(other)->isAgPrimary())
            return towardsPrimary(*group.words.token(other), VST_AFTER_STRESS);
    log().warning() << "AG doesn't have primary stressed word: '" << groupText(group, false)
                    << "'. So, there is problem with vowel stress type determination.";
    return VST_AFTER_STRESS;
}

LetterToPhonemeConversionRuProcessor::VowelStressType
LetterToPhonemeConversionRuProcessor::towardsPrimary(const PhonemicWordToken& primary, VowelStressType type) const
{
    if (primary.getStress().isSet())
        return type;
    log().warning() << "AG has words with vowels, but it's primary AG word '" << primary.getValue()
                    << "' doesn't has stress.";
    return VST_UNDEFINED;
}

Phoneme LetterToPhonemeConversionRuProcessor::vowelChoice(const Group& group, const RussianLetter& letter,
                                                          CodePoint base, VowelStressType type) const
{
    const VowelQuality* quality = findRow(kVowelQualities, base);
    if (type == VST_STRESSED)
        return quality->stressed;
    if (base == kO && keepsFullQualityO(*group.words.token(letter.word), letter.index))
        return PH_OO;
    return quality->unstressed;
}

bool LetterToPhonemeConversionRuProcessor::keepsFullQualityO(const PhonemicWordToken& word, std::size_t index) const
{
    if (m_forbidOtoADict->contains(word.getValue()))
        return true;
    if (word.isAgPrimary())
        return false;
    // A secondary word keeps its own stressed о unless it is listed as reducing it.
    return word.getStress().isSet() && word.getStress().getPosition() == index &&
           !m_notFullQualityODict->contains(word.getValue());
}

String LetterToPhonemeConversionRuProcessor::groupText(const Group& group, bool markStress) const
{
    String text(allocator());
    tokenTools::wordsToString(allocator(), group.list, markStress, group.start, group.end, text);
    return text;
}

} }
