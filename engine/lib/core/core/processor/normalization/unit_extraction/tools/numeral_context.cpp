#include <core/processor/normalization/unit_extraction/tools/numeral_context.h>

#include <core/data/data/word_form.h>
#include <core/resource/resource/dictionary/word_forms_dictionary.h>
#include <core/resource/resource/morphology_resource.h>

#include <iterator>
#include <vector>

namespace tts { namespace engine {

namespace {

// The cases a noun phrase after a number shows unmistakably: a genitive
// after a number is the counted noun's own, whatever the number's case.
const Case kObliqueCases[] = {CASE_DATIVE, CASE_INSTRUMENTAL, CASE_PREPOSITIONAL};
// Every case, in the order an ordinal takes one of its noun's ambiguous cases.
const Case kAllCases[] = {CASE_NOMINATIVE, CASE_GENITIVE,     CASE_DATIVE,
                          CASE_ACCUSATIVE, CASE_INSTRUMENTAL, CASE_PREPOSITIONAL};
const Gender kNounGenders[] = {GENDER_MASCULINE, GENDER_FEMININE, GENDER_NEUTER};
// Words of a noun phrase read after a number: adjectives and the noun.
const std::size_t kMaxPhraseWords = 4;

unsigned bitOf(Case c)
{
    return 1u << c;
}

bool isNounPhraseWord(PartOfSpeech partOfSpeech)
{
    return partOfSpeech == POS_NOUN || partOfSpeech == POS_ADJECTIVE || partOfSpeech == POS_PARTICIPLE ||
           partOfSpeech == POS_PRONOUN;
}

bool isNounGender(Gender gender)
{
    for (const Gender known : kNounGenders)
        if (gender == known)
            return true;
    return false;
}

WordForm formOf(AllocatorBase& allocator, PartOfSpeech partOfSpeech, Case c, Gender gender = GENDER_UNDEFINED,
                Number number = NUMBER_UNDEFINED)
{
    WordForm form(allocator);
    form.setPartOfSpeech(partOfSpeech);
    form.setCase(c);
    form.setGender(gender);
    form.setNumber(number);
    return form;
}

}

NumeralContextReader::NumeralContextReader(AllocatorBase& allocator, const WordFormsDictionary& wordForms,
                                           const MorphologyResource* morphology)
    : m_allocator(allocator), m_wordForms(wordForms), m_morphology(morphology)
{
}

NumeralContext NumeralContextReader::read(const TokenList& list, const TokenPtr<UnitStartToken>& start,
                                          const TokenPtr<UnitEndToken>& end, const number_tools::Agreement& count,
                                          bool ordinals) const
{
    NumeralContext context;
    unsigned cases = 0;
    unsigned ordinalCases = 0;
    unsigned governs = ~0u;
    Case numberCase = CASE_UNDEFINED;
    readPreposition(list, start, governs, numberCase);
    readNounPhrase(list, end, count, governs, cases, ordinalCases, context);
    context.ordinal = ordinals && ordinalCases != 0;
    // An ordinal stands in its noun's case; a counted noun shows the case
    // only in the oblique ones.
    const Case* const candidates = context.ordinal ? kAllCases : kObliqueCases;
    const std::size_t candidateCount = context.ordinal ? std::size(kAllCases) : std::size(kObliqueCases);
    const unsigned shown = (context.ordinal ? ordinalCases : cases) & governs;
    for (std::size_t i = 0; i < candidateCount && context.governed == CASE_UNDEFINED; ++i)
        if (shown & bitOf(candidates[i]))
            context.governed = candidates[i];
    if (context.governed == CASE_UNDEFINED)
        context.governed = numberCase;
    return context;
}

void NumeralContextReader::readPreposition(const TokenList& list, const TokenPtr<UnitStartToken>& start,
                                           unsigned& cases, Case& numberCase) const
{
    const TokenList::Ptr previous = list.findL(TokenMask{TT_WORD, TT_PUNCTUATION_MARK}, start, nullptr, nullptr);
    if (!previous || previous->type() != TT_WORD)
        return;
    const String& word = tokenCast<WordToken>(previous)->getValue();
    String found(m_allocator);
    unsigned governed = 0;
    for (const Case c : kAllCases)
    {
        WordForm form = formOf(m_allocator, POS_PREPOSITION, c);
        if (m_wordForms.findForm(word, form, found))
            governed |= bitOf(c);
        form.setNumeralCategory(NUMERAL_CATEGORY_CARDINAL);
        if (numberCase == CASE_UNDEFINED && m_wordForms.findForm(word, form, found))
            numberCase = c;
    }
    if (governed != 0)
        cases = governed;
}

// The morphology's readings; without one, those the word forms data gives
// (the forms it lists and the endings that show a case or a gender).
void NumeralContextReader::findReadings(const String& word, std::vector<WordForm>& readings) const
{
    if (m_morphology)
        m_morphology->findForms(word, readings);
    else
        m_wordForms.findReadings(word, readings);
}

bool NumeralContextReader::takesOrdinal(const String& noun) const
{
    WordForm form = formOf(m_allocator, POS_NOUN, CASE_UNDEFINED);
    form.setNumeralCategory(NUMERAL_CATEGORY_ORDINAL);
    String found(m_allocator);
    return m_wordForms.findForm(noun, form, found);
}

Gender NumeralContextReader::unitGender(const String& word) const
{
    String found(m_allocator);
    for (const Gender gender : kNounGenders)
        if (m_wordForms.findForm(word, formOf(m_allocator, POS_NOUN, CASE_NOMINATIVE, gender, NUMBER_SINGULAR), found) &&
            found == word)
            return gender;
    return GENDER_UNDEFINED;
}

// Reads the words after the unit up to its noun: `cases` gets the cases
// that every word of the phrase can stand in, in the number the count asks
// for, and `ordinalCases` the singular cases of a noun right after the unit
// that takes an ordinal; the context gets the noun's gender, and the unit
// word when the first word is one.
void NumeralContextReader::readNounPhrase(const TokenList& list, const TokenPtr<UnitEndToken>& end,
                                          const number_tools::Agreement& count, unsigned governs, unsigned& cases,
                                          unsigned& ordinalCases, NumeralContext& context) const
{
    // After one the noun is singular, else plural in the oblique cases.
    const bool afterOne = number_tools::isAfterOne(count);
    const Number number = afterOne ? NUMBER_SINGULAR : NUMBER_PLURAL;
    std::vector<WordForm> readings;
    TokenList::Ptr current = end;
    for (std::size_t index = 0; index < kMaxPhraseWords; ++index)
    {
        current = list.findR(TokenMask{TT_WORD, TT_PUNCTUATION_MARK, TT_UNIT_START}, current, nullptr, nullptr);
        if (!current || current->type() != TT_WORD)
            return;
        const TokenPtr<WordToken> word = tokenCast<WordToken>(current);
        if (index == 0)
        {
            context.countedGender = unitGender(word->getValue());
            if (context.countedGender != GENDER_UNDEFINED)
            {
                context.unitWord = word;
                return;
            }
        }
        readings.assign(word->getFormsList().begin(), word->getFormsList().end());
        if (readings.empty() && !word->getValue().isEmpty())
            findReadings(word->getValue(), readings);
        unsigned wordCases = 0;
        bool isNoun = false;
        for (const WordForm& reading : readings)
        {
            if (!isNounPhraseWord(reading.getPartOfSpeech()))
                continue;
            if (reading.getNumber() == number || reading.getNumber() == NUMBER_UNDEFINED)
                wordCases |= bitOf(reading.getCase());
            if (reading.getPartOfSpeech() == POS_NOUN)
            {
                isNoun = true;
                if (index == 0 && reading.getNumber() == NUMBER_SINGULAR && takesOrdinal(reading.getNormForm()))
                {
                    ordinalCases |= bitOf(reading.getCase());
                    const bool fits = afterOne ? reading.getCase() == CASE_NOMINATIVE ||
                                                     reading.getCase() == CASE_ACCUSATIVE
                                               : reading.getCase() == count.wordCase;
                    context.countFits = context.countFits || (fits && reading.getNumber() == count.number);
                }
                // A reading in a case the preposition does not govern is not
                // the noun's (дома after да is no feminine nominative).
                if (context.countedGender == GENDER_UNDEFINED && isNounGender(reading.getGender()) &&
                    (governs & bitOf(reading.getCase())) != 0)
                    context.countedGender = reading.getGender();
            }
        }
        if (wordCases == 0)
            return;
        cases = index == 0 ? wordCases : cases & wordCases;
        if (isNoun)
            return;
    }
}

} }
