#include <core/processor/normalization/unit_extraction/tools/numeral_context.h>

#include <core/data/data/word_form.h>
#include <core/resource/resource/dictionary/word_forms_dictionary.h>
#include <core/resource/resource/morphology_resource.h>

#include <vector>

namespace tts { namespace engine {

namespace {

// The cases a noun phrase after a number shows unmistakably: a genitive
// after a number is the counted noun's own, whatever the number's case.
const Case kObliqueCases[] = {CASE_DATIVE, CASE_INSTRUMENTAL, CASE_PREPOSITIONAL};
// The cases a preposition is looked up with, the one it governs a number in
// when the noun does not show it.
const Case kPrepositionCases[] = {CASE_GENITIVE, CASE_DATIVE, CASE_ACCUSATIVE, CASE_INSTRUMENTAL, CASE_PREPOSITIONAL};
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
                                          const TokenPtr<UnitEndToken>& end, bool afterOne) const
{
    NumeralContext context;
    unsigned cases = 0;
    readNounPhrase(list, end, afterOne, cases, context);
    const Case preposition = prepositionCase(list, start);
    for (const Case c : kObliqueCases)
    {
        if (!(cases & bitOf(c)))
            continue;
        if (context.governed == CASE_UNDEFINED || c == preposition)
            context.governed = c;
    }
    if (context.governed == CASE_UNDEFINED)
        context.governed = preposition;
    return context;
}

Case NumeralContextReader::prepositionCase(const TokenList& list, const TokenPtr<UnitStartToken>& start) const
{
    const TokenList::Ptr previous = list.findL(TokenMask{TT_WORD, TT_PUNCTUATION_MARK}, start, nullptr, nullptr);
    if (!previous || previous->type() != TT_WORD)
        return CASE_UNDEFINED;
    const String& word = tokenCast<WordToken>(previous)->getValue();
    String found(m_allocator);
    for (const Case c : kPrepositionCases)
        if (m_wordForms.findForm(word, formOf(m_allocator, POS_PREPOSITION, c), found))
            return c;
    return CASE_UNDEFINED;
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

// Reads the words after the unit up to its noun: `cases` gets the oblique
// cases that every word of the phrase can stand in, in the number the count
// asks for; the context gets the noun's gender, and the unit word when the
// first word is one.
void NumeralContextReader::readNounPhrase(const TokenList& list, const TokenPtr<UnitEndToken>& end, bool afterOne,
                                          unsigned& cases, NumeralContext& context) const
{
    const Number number = afterOne ? NUMBER_SINGULAR : NUMBER_PLURAL;
    std::vector<WordForm> readings;
    TokenList::Ptr current = end;
    for (std::size_t count = 0; count < kMaxPhraseWords; ++count)
    {
        current = list.findR(TokenMask{TT_WORD, TT_PUNCTUATION_MARK, TT_UNIT_START}, current, nullptr, nullptr);
        if (!current || current->type() != TT_WORD)
            return;
        const TokenPtr<WordToken> word = tokenCast<WordToken>(current);
        if (count == 0)
        {
            context.countedGender = unitGender(word->getValue());
            if (context.countedGender != GENDER_UNDEFINED)
            {
                context.unitWord = word;
                return;
            }
        }
        readings.assign(word->getFormsList().begin(), word->getFormsList().end());
        if (readings.empty() && m_morphology && !word->getValue().isEmpty())
            m_morphology->findForms(word->getValue(), readings);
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
                if (context.countedGender == GENDER_UNDEFINED && isNounGender(reading.getGender()))
                    context.countedGender = reading.getGender();
            }
        }
        if (wordCases == 0)
            return;
        cases = count == 0 ? wordCases : cases & wordCases;
        if (isNoun)
            return;
    }
}

} }
