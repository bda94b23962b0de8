#include <core/processor/normalization/unit_extraction/tools/number_tools.h>

#include <base/assert.h>
#include <base/string/string.h>
#include <core/data/data/word_form.h>
#include <core/data/token_rt.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace tts { namespace engine { namespace number_tools {

namespace {

struct NumberWord
{
    const char* digits;
    const char* word;
};

// Cardinal number words by their exact digits.
const NumberWord kNumberWords[] = {
    {"0", "ноль"},          {"1", "один"},          {"2", "два"},          {"3", "три"},
    {"4", "четыре"},        {"5", "пять"},          {"6", "шесть"},        {"7", "семь"},
    {"8", "восемь"},        {"9", "девять"},        {"10", "десять"},      {"11", "одиннадцать"},
    {"12", "двенадцать"},   {"13", "тринадцать"},   {"14", "четырнадцать"}, {"15", "пятнадцать"},
    {"16", "шестнадцать"},  {"17", "семнадцать"},   {"18", "восемнадцать"}, {"19", "девятнадцать"},
    {"20", "двадцать"},     {"30", "тридцать"},     {"40", "сорок"},       {"50", "пятьдесят"},
    {"60", "шестьдесят"},   {"70", "семьдесят"},    {"80", "восемьдесят"}, {"90", "девяносто"},
    {"100", "сто"},         {"200", "двести"},      {"300", "триста"},     {"400", "четыреста"},
    {"500", "пятьсот"},     {"600", "шестьсот"},    {"700", "семьсот"},    {"800", "восемьсот"},
    {"900", "девятьсот"},
};

// The word of each class of three digits, by class index; units have none.
const char* const kClassWords[] = {nullptr, "тысяча", "миллион", "миллиард", "триллион"};

const std::size_t kGroupSize = 3;
const std::size_t kThousands = 1;
// A longer number has digits above the highest class word.
const std::size_t kMaxClassDigits = kGroupSize * std::size(kClassWords);

// The words whose gender follows the class word after them ("одна тысяча",
// "две тысячи", "один миллион").
const char* const kGenderedWords[] = {"один", "два"};

// The case and number of a class word after a group ending in each digit
// (groups ending in 11 to 19 take the genitive plural whatever their last digit).
const Agreement kAgreementByLastDigit[] = {
    {CASE_GENITIVE, NUMBER_PLURAL},    {CASE_NOMINATIVE, NUMBER_SINGULAR}, {CASE_GENITIVE, NUMBER_SINGULAR},
    {CASE_GENITIVE, NUMBER_SINGULAR},  {CASE_GENITIVE, NUMBER_SINGULAR},  {CASE_GENITIVE, NUMBER_PLURAL},
    {CASE_GENITIVE, NUMBER_PLURAL},    {CASE_GENITIVE, NUMBER_PLURAL},    {CASE_GENITIVE, NUMBER_PLURAL},
    {CASE_GENITIVE, NUMBER_PLURAL},
};
const Agreement kGenitivePlural = {CASE_GENITIVE, NUMBER_PLURAL};
const Agreement kGenitiveSingular = {CASE_GENITIVE, NUMBER_SINGULAR};
// Belarusian counts with два, тры, чатыры in the nominative plural where
// Russian takes the genitive singular.
const Agreement kNominativePlural = {CASE_NOMINATIVE, NUMBER_PLURAL};

using GroupWords = std::vector<const char*>;

const char* findWord(std::string_view digits)
{
    for (const NumberWord& entry : kNumberWords)
        if (digits == entry.digits)
            return entry.word;
    return nullptr;
}

bool appendWord(std::string_view digits, GroupWords& words)
{
    const char* word = findWord(digits);
    if (word)
        words.push_back(word);
    return word != nullptr;
}

// Tens and units: "15" and "20" are one word, "25" is the tens and the
// units word, "05" the units word alone.
bool appendPairWords(std::string_view pair, GroupWords& words)
{
    if (pair[0] == '0')
        return appendWord(pair.substr(1), words);
    if (appendWord(pair, words))
        return true;
    const char tens[] = {pair[0], '0'};
    return appendWord(std::string_view(tens, sizeof tens), words) && appendWord(pair.substr(1), words);
}

// The words of one to three digits without leading zeros; false when some
// digits have no word.
bool appendGroupWords(std::string_view group, GroupWords& words)
{
    if (group.size() == 1)
        return appendWord(group, words);
    if (group.size() == 2)
        return appendPairWords(group, words);
    const char hundreds[] = {group[0], '0', '0'};
    if (!appendWord(std::string_view(hundreds, sizeof hundreds), words))
        return false;
    const std::string_view pair = group.substr(1);
    return pair == "00" || appendPairWords(pair, words);
}

bool operator==(const Agreement& left, const Agreement& right)
{
    return left.wordCase == right.wordCase && left.number == right.number;
}

// The agreement of a class word with its group, whose words were found, so
// that it holds digits only.
Agreement agreementOf(std::string_view group, TtsLang lang)
{
    if (group.size() >= 2 && group[group.size() - 2] == '1')
        return kGenitivePlural;
    const Agreement agreement = kAgreementByLastDigit[group.back() - '0'];
    return lang == TL_BE && agreement == kGenitiveSingular ? kNominativePlural : agreement;
}

const char* findDigits(const String& word)
{
    for (const NumberWord& entry : kNumberWords)
        if (word == entry.word)
            return entry.digits;
    return nullptr;
}

bool isGendered(const char* word)
{
    for (const char* gendered : kGenderedWords)
        if (std::strcmp(word, gendered) == 0)
            return true;
    return false;
}

TokenPtr<WordToken> makeNumeral(AllocatorBase& allocator, const char* word, Gender gender,
                                Agreement agreement = {CASE_NOMINATIVE, NUMBER_UNDEFINED})
{
    WordForm form(allocator);
    form.setPartOfSpeech(POS_NUMERAL);
    form.setNumeralCategory(NUMERAL_CATEGORY_CARDINAL);
    form.setCase(agreement.wordCase);
    form.setGender(gender);
    form.setNumber(agreement.number);
    return token::make<WordToken>(allocator, String(word, allocator), form);
}

bool readDigitByDigit(AllocatorBase& allocator, std::string_view number, NumeralWords& out)
{
    for (std::size_t i = 0; i < number.size(); ++i)
    {
        const char* word = findWord(number.substr(i, 1));
        if (!word)
            return false;
        out.push_back(makeNumeral(allocator, word, number[i] == '1' ? GENDER_MASCULINE : GENDER_UNDEFINED));
    }
    return true;
}

// Reads the groups of three digits from the highest; a group of zeros says
// nothing, not even its class word.
bool readByClasses(AllocatorBase& allocator, std::string_view number, TtsLang lang, NumeralWords& out)
{
    GroupWords words;
    for (std::size_t index = (number.size() + kGroupSize - 1) / kGroupSize; index-- > 0;)
    {
        const std::size_t end = number.size() - index * kGroupSize;
        const std::size_t begin = end > kGroupSize ? end - kGroupSize : 0;
        std::string_view group = number.substr(begin, end - begin);
        group.remove_prefix(std::min(group.find_first_not_of('0'), group.size()));
        if (group.empty())
            continue;
        words.clear();
        if (!appendGroupWords(group, words))
            return false;
        for (std::size_t i = 0; i + 1 < words.size(); ++i)
            out.push_back(makeNumeral(allocator, words[i], GENDER_UNDEFINED));
        const char* last = words.back();
        const Gender classGender = index == kThousands ? GENDER_FEMININE : GENDER_MASCULINE;
        // One thousand at the head of a Russian number is «тысяча» alone
        // (1995 → тысяча девятьсот девяносто пять).
        if (!(lang == TL_RU && index == kThousands && begin == 0 && group == "1"))
            out.push_back(makeNumeral(allocator, last, isGendered(last) ? classGender : GENDER_UNDEFINED));
        if (index > 0)
            out.push_back(makeNumeral(allocator, kClassWords[index], classGender, agreementOf(group, lang)));
    }
    return true;
}

}

bool numberToNumeral(AllocatorBase& allocator, const String& digits, NumeralCategory category, NumeralWords& out,
                     TtsLang lang)
{
    out.clear();
    if (category != NUMERAL_CATEGORY_UNDEFINED && category != NUMERAL_CATEGORY_CARDINAL)
        return false;
    const std::string_view number = digits.view();
    const bool isDigitByDigit = digits.charCount() > kMaxClassDigits || digits.startsWith('0');
    const bool success = isDigitByDigit ? readDigitByDigit(allocator, number, out) : readByClasses(allocator, number, lang, out);
    TTS_ASSERT(success);
    return !out.empty();
}

Agreement countAgreement(const String& lastWord, TtsLang lang)
{
    const char* digits = findDigits(lastWord);
    return digits ? agreementOf(digits, lang) : kGenitivePlural;
}

bool isAfterOne(const Agreement& agreement)
{
    return agreement.wordCase == CASE_NOMINATIVE && agreement.number == NUMBER_SINGULAR;
}

bool isThousandsWord(const String& word)
{
    return word == kClassWords[kThousands];
}

bool hasThousands(const TokenList& list, const TokenList::Ptr& start, const TokenList::Ptr& end)
{
    for (TokenPtr<WordToken> word = list.findR<WordToken>(TokenList::Ptr(), start, end); word;
         word = list.findR<WordToken>(word, start, end))
        if (isThousandsWord(word->getValue()))
            return true;
    return false;
}

bool isRound(const String& lastWord)
{
    const char* digits = findDigits(lastWord);
    return !digits || (std::strlen(digits) > 1 && digits[std::strlen(digits) - 1] == '0');
}

bool isOne(const String& word)
{
    const char* digits = findDigits(word);
    return digits && std::strcmp(digits, "1") == 0;
}

Agreement governedAgreement(const Agreement& agreement, Case governed)
{
    const bool afterOne = isAfterOne(agreement);
    switch (governed)
    {
    case CASE_UNDEFINED:
    case CASE_NOMINATIVE:
        return agreement;
    case CASE_ACCUSATIVE:
        return afterOne ? Agreement{CASE_ACCUSATIVE, NUMBER_SINGULAR} : agreement;
    default:
        return {governed, afterOne ? NUMBER_SINGULAR : NUMBER_PLURAL};
    }
}

} } }
