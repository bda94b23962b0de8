/*
 * Reads the words around a number unit to decide the case it stands in, the gender of the noun it
 * counts and whether it reads as an ordinal. read first takes the word before the unit as a
 * possible preposition and then tries a date (a day before a genitive month, or a year after one).
 * Failing that, it scans the noun phrase after the unit and picks the governed case from bitmasks
 * of the cases the phrase and the preposition allow. readRoman reuses read and otherwise looks at
 * the word before the numeral. All lookups go to the word forms dictionary, or to the morphology
 * resource for words with no readings, and nothing is kept between calls.
 */
#include <core/processor/normalization/unit_extraction/tools/numeral_context.h>

#include <core/data/data/word_form.h>
#include <core/data/token/punctuation_mark_token.h>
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
// The genders in the order the lookups try them; in readNumberedNoun and unitGender the first
// gender the dictionary matches wins.
const Gender kNounGenders[] = {GENDER_MASCULINE, GENDER_FEMININE, GENDER_NEUTER};
// Words of a noun phrase read after a number: adjectives and the noun.
const std::size_t kMaxPhraseWords = 4;
// The tokens that stand next to a number in its phrase.
const TokenMask kPhraseTokens{TT_WORD, TT_PUNCTUATION_MARK, TT_UNIT_START, TT_UNIT_END};

// Case bits for the masks below; CASE_UNDEFINED takes bit 0, so a reading without a case still
// sets a bit.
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

// Builds a query for WordFormsDictionary::findForm; the attributes left at their defaults are
// undefined.
WordForm formOf(AllocatorBase& allocator, PartOfSpeech partOfSpeech, Case c, Gender gender = GENDER_UNDEFINED,
                Number number = NUMBER_UNDEFINED, NumeralCategory category = NUMERAL_CATEGORY_UNDEFINED)
{
    WordForm form(allocator);
    form.setNumeralCategory(category);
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
    // Read first because readDate needs its ordinalCase and the noun phrase needs its cases to
    // filter noun readings.
    const Preposition preposition = readPreposition(list, start);
    // A date settles the whole context, so it is returned without reading the noun phrase; with
    // ordinals off the date check is skipped as well.
    if (ordinals && readDate(list, start, end, preposition, context))
        return context;
    unsigned cases = 0;
    unsigned ordinalCases = 0;
    // Both masks stay 0 when no word follows the unit or when the first word is a unit word.
    readNounPhrase(list, end, count, preposition.cases, cases, ordinalCases, context);
    context.ordinal = ordinals && ordinalCases != 0;
    // readNounPhrase may set ordinalNoun even with ordinals off; it is dropped so a cardinal
    // reading carries none.
    if (!context.ordinal)
        context.ordinalNoun.reset();
    else if (context.ordinalNoun)
    {
        // A noun in its initial form may stand for an abbreviation (в 2024 г.):
        // the preposition gives the year its case.
        context.governed = preposition.ordinalCase != CASE_UNDEFINED ? preposition.ordinalCase : CASE_NOMINATIVE;
        return context;
    }
    // An ordinal stands in its noun's case; a counted noun shows the case
    // only in the oblique ones.
    const Case* const candidates = context.ordinal ? kAllCases : kObliqueCases;
    const std::size_t candidateCount = context.ordinal ? std::size(kAllCases) : std::size(kObliqueCases);
    // Example: with в listed for the accusative and prepositional and году read as dative and
    // prepositional singular, shown is the prepositional bit, so the ordinal stands in the
    // prepositional. With no preposition all its bits are set and the phrase alone decides.
    const unsigned shown = (context.ordinal ? ordinalCases : cases) & preposition.cases;
    // The first candidate in array order whose bit is shown wins; the loop stops once governed is
    // set.
    for (std::size_t i = 0; i < candidateCount && context.governed == CASE_UNDEFINED; ++i)
        if (shown & bitOf(candidates[i]))
            context.governed = candidates[i];
    // The phrase decides nothing: the preposition's case for a bare number, which stays
    // CASE_UNDEFINED when there is no preposition.
    if (context.governed == CASE_UNDEFINED)
        context.governed = preposition.numberCase;
    return context;
}

NumeralContext NumeralContextReader::readRoman(const TokenList& list, const TokenPtr<UnitStartToken>& start,
                                               const TokenPtr<UnitEndToken>& end,
                                               const number_tools::Agreement& count) const
{
    // read already handles a noun after the numeral that takes an ordinal (XXI век); only when it
    // finds none is the word before the numeral tried.
    const NumeralContext after = read(list, start, end, count);
    if (after.ordinal)
        return after;
    // A fresh context, so a Roman numeral that matches nothing gets no case or gender from read's
    // cardinal result.
    NumeralContext context;
    const TokenList::Ptr previous = list.findL(kPhraseTokens, start, nullptr, nullptr);
    // Only a word right before the unit counts; punctuation in between, or the start of the list,
    // leaves the context empty.
    if (!previous || previous->type() != TT_WORD)
        return context;
    const WordToken& word = *tokenCast<WordToken>(previous);
    if (readNumberedNoun(word, context))
        return context;
    // Names are looked up among the dictionary's own readings, not the token's or the
    // morphology's.
    std::vector<WordForm> readings;
    m_wordForms.findReadings(word.getValue(), readings);
    for (const WordForm& reading : readings)
    {
        // A name's forms: of an ordinal, with a person's gender and a case,
        // without number.
        if (reading.getPartOfSpeech() == POS_NOUN && reading.getNumeralCategory() == NUMERAL_CATEGORY_ORDINAL &&
            reading.getNumber() == NUMBER_UNDEFINED &&
            reading.getCase() != CASE_UNDEFINED &&
            (reading.getGender() == GENDER_MASCULINE || reading.getGender() == GENDER_FEMININE))
        {
            context.ordinal = true;
            context.countedGender = reading.getGender();
            context.governed = reading.getCase();
            break;
        }
    }
    return context;
}

bool NumeralContextReader::readNumberedNoun(const WordToken& word, NumeralContext& context) const
{
    std::vector<WordForm> readings;
    readingsOf(word, readings);
    String found(m_allocator);
    // Each gender is tried with a query for the nominative ordinal-category noun form; the first
    // gender matched by the word or by one of its readings' initial forms becomes the counted
    // gender.
    for (const Gender gender : kNounGenders)
    {
        const WordForm form = formOf(m_allocator, POS_NOUN, CASE_NOMINATIVE, gender, NUMBER_UNDEFINED,
                                     NUMERAL_CATEGORY_ORDINAL);
        context.countedGender = gender;
        context.governed = CASE_NOMINATIVE;
        // A match on the word itself means it is written in the listed form (глава IV), so the
        // case stays nominative.
        context.ordinal = m_wordForms.findForm(word.getValue(), form, found);
        for (const WordForm& reading : readings)
        {
            // Only the first matching reading sets the case, as ordinal is then true; a plural or
            // caseless reading keeps the nominative.
            if (!context.ordinal && reading.getPartOfSpeech() == POS_NOUN &&
                m_wordForms.findForm(reading.getNormForm(), form, found))
            {
                // Another form of the noun gives the ordinal its case: в главе IV.
                context.ordinal = true;
                if (reading.getCase() != CASE_UNDEFINED && reading.getNumber() != NUMBER_PLURAL)
                    context.governed = reading.getCase();
            }
        }
        if (context.ordinal)
            return true;
    }
    // No gender matched: the fields set during the tries are wiped.
    context = NumeralContext();
    return false;
}

NumeralContextReader::Preposition NumeralContextReader::readPreposition(const TokenList& list,
                                                                        const TokenPtr<UnitStartToken>& start) const
{
    Preposition preposition;
    // The mask leaves out unit boundary tokens, so they are passed over; a punctuation mark in
    // between still ends the search.
    const TokenList::Ptr previous = list.findL(TokenMask{TT_WORD, TT_PUNCTUATION_MARK}, start, nullptr, nullptr);
    if (!previous || previous->type() != TT_WORD)
        return preposition;
    const String& word = tokenCast<WordToken>(previous)->getValue();
    String found(m_allocator);
    unsigned governed = 0;
    // Three queries per case: a plain preposition form marks a governed case, while the cardinal
    // and ordinal variants give the case of a bare number and of a date, each taken from the first
    // case in kAllCases order that matches.
    for (const Case c : kAllCases)
    {
        WordForm form = formOf(m_allocator, POS_PREPOSITION, c);
        if (m_wordForms.findForm(word, form, found))
            governed |= bitOf(c);
        form.setNumeralCategory(NUMERAL_CATEGORY_CARDINAL);
        if (preposition.numberCase == CASE_UNDEFINED && m_wordForms.findForm(word, form, found))
            preposition.numberCase = c;
        form.setNumeralCategory(NUMERAL_CATEGORY_ORDINAL);
        if (preposition.ordinalCase == CASE_UNDEFINED && m_wordForms.findForm(word, form, found))
            preposition.ordinalCase = c;
    }
    // A word with no plain preposition form leaves cases with every bit set, so it filters
    // nothing.
    if (governed != 0)
        preposition.cases = governed;
    return preposition;
}

bool NumeralContextReader::readDate(const TokenList& list, const TokenPtr<UnitStartToken>& start,
                                    const TokenPtr<UnitEndToken>& end, const Preposition& preposition,
                                    NumeralContext& context) const
{
    // A month right after the unit makes the number a day (1 марта).
    const TokenList::Ptr next = list.findR(kPhraseTokens, end, nullptr, nullptr);
    if (isMonth(next))
    {
        context.ordinal = true;
        context.countedGender = GENDER_NEUTER;
        // Without a preposition that gives a date its case, a day that names the date is
        // nominative and any other day genitive.
        if (preposition.ordinalCase != CASE_UNDEFINED)
            context.governed = preposition.ordinalCase;
        else
            context.governed = namesDay(list, start, tokenCast<WordToken>(next)) ? CASE_NOMINATIVE : CASE_GENITIVE;
        return true;
    }
    // A number with thousands after the month is the year of the date, as
    // in «2025 года»; a smaller one is no year.
    if (!isMonth(list.findL(kPhraseTokens, start, nullptr, nullptr)) || !number_tools::hasThousands(list, start, end))
        return false;
    // A year after a month: a masculine genitive ordinal; a following noun that takes an ordinal
    // is kept as ordinalNoun.
    context.ordinal = true;
    context.countedGender = GENDER_MASCULINE;
    context.governed = CASE_GENITIVE;
    if (next && next->type() == TT_WORD && takesOrdinal(tokenCast<WordToken>(next)->getValue()))
        context.ordinalNoun = tokenCast<WordToken>(next);
    return true;
}

bool NumeralContextReader::namesDay(const TokenList& list, const TokenPtr<UnitStartToken>& start,
                                    const TokenPtr<WordToken>& month) const
{
    const TokenList::Ptr previous = list.findL(kPhraseTokens, start, nullptr, nullptr);
    // At the start of the list only a dash right after the month makes the date name the day.
    if (!previous)
    {
        const TokenList::Ptr after = list.findR(kPhraseTokens, month, nullptr, nullptr);
        return after && after->type() == TT_PUNCTUATION_MARK &&
               tokenCast<PunctuationMarkToken>(after)->getCategory() == PMC_DASH;
    }
    // Otherwise the word before must have a neuter adverb form with the ordinal category in the
    // dictionary; only the form's existence is checked.
    String found(m_allocator);
    return previous->type() == TT_WORD &&
           m_wordForms.findForm(tokenCast<WordToken>(previous)->getValue(),
                                formOf(m_allocator, POS_ADVERB, CASE_NOMINATIVE, GENDER_NEUTER, NUMBER_UNDEFINED,
                                       NUMERAL_CATEGORY_ORDINAL),
                                found);
}

// A month is a noun whose initial form has a neuter genitive ordinal-category form, and the word
// must be spelled exactly as that form, so марта counts while март does not.
bool NumeralContextReader::isMonth(const TokenList::Ptr& token) const
{
    if (!token || token->type() != TT_WORD)
        return false;
    const WordToken& word = *tokenCast<WordToken>(token);
    std::vector<WordForm> readings;
    readingsOf(word, readings);
    String found(m_allocator);
    for (const WordForm& reading : readings)
        if (reading.getPartOfSpeech() == POS_NOUN &&
            m_wordForms.findForm(reading.getNormForm(),
                                 formOf(m_allocator, POS_NOUN, CASE_GENITIVE, GENDER_NEUTER, NUMBER_UNDEFINED,
                                        NUMERAL_CATEGORY_ORDINAL),
                                 found) &&
            found == word.getValue())
            return true;
    return false;
}


void NumeralContextReader::readingsOf(const WordToken& word, std::vector<WordForm>& readings) const
{
    // assign replaces whatever the vector held, so callers can reuse one vector across words.
    readings.assign(word.getFormsList().begin(), word.getFormsList().end());
    // The fallbacks run only for a non-empty word with no readings of its own, and the morphology
    // resource takes precedence over the dictionary.
    if (!readings.empty() || word.getValue().isEmpty())
        return;
    if (m_morphology)
        m_morphology->findForms(word.getValue(), readings);
    else
        m_wordForms.findReadings(word.getValue(), readings);
}

// A noun takes an ordinal when the dictionary lists any ordinal-category noun form for it; the
// found text is not used.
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
    // found must equal the word, so only a word written as its own nominative singular is a unit
    // word (процент, not процента).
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
    // Phrase readings must be in this number or have none.
    const Number number = afterOne ? NUMBER_SINGULAR : NUMBER_PLURAL;
    std::vector<WordForm> readings;
    TokenList::Ptr current = end;
    // The loop also stops at the first noun, at a word with no noun-phrase reading, and at any
    // token that is not a word.
    for (std::size_t index = 0; index < kMaxPhraseWords; ++index)
    {
        // Unit ends are left out of the mask and passed over, while punctuation or the start of
        // another unit ends the phrase.
        current = list.findR(TokenMask{TT_WORD, TT_PUNCTUATION_MARK, TT_UNIT_START}, current, nullptr, nullptr);
        if (!current || current->type() != TT_WORD)
            return;
        const TokenPtr<WordToken> word = tokenCast<WordToken>(current);
        // Only the first word may be a unit word; the return leaves both masks at 0, so read falls
        // back to the preposition's numberCase.
        if (index == 0)
        {
            context.countedGender = unitGender(word->getValue());
            if (context.countedGender != GENDER_UNDEFINED)
            {
                context.unitWord = word;
                return;
            }
        }
        readingsOf(*word, readings);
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
                // Only a singular noun right after the unit can take an ordinal; it becomes
                // ordinalNoun only when it is written in its initial form.
                if (index == 0 && reading.getNumber() == NUMBER_SINGULAR && takesOrdinal(reading.getNormForm()))
                {
                    ordinalCases |= bitOf(reading.getCase());
                    if (word->getValue() == reading.getNormForm())
                        context.ordinalNoun = word;
                    // After один the noun must be nominative or accusative, otherwise in the
                    // count's case, and always in the count's number. Since these readings are
                    // singular, 21 год and 3 года fit, while 5 лет (a genitive plural count) never
                    // does.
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
        // A word with no noun-phrase reading ends the phrase and leaves cases with the earlier
        // words' intersection.
        if (wordCases == 0)
            return;
        // The first word starts the mask and each later word narrows it, so the adjectives and the
        // noun must share a case.
        cases = index == 0 ? wordCases : cases & wordCases;
        if (isNoun)
            return;
    }
}

} }
