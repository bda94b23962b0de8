/*
 * Chooses the grammatical form of an ordinal numeral and spells compound ordinals, all from the
 * word forms dictionary. target takes the ordinal forms of a number's last word whose spelling
 * ends in the written suffix and narrows them by the context's gender and case. compose then
 * writes the class word in such a form, with the group words' combining parts in front of it.
 * Neither method keeps state beyond its allocator and dictionary references.
 */
#include <core/processor/normalization/unit_extraction/tools/ordinal_reader.h>

#include <core/resource/resource/dictionary/word_forms_dictionary.h>

#include <vector>

namespace tts { namespace engine {

namespace {

const Case kCases[] = {CASE_NOMINATIVE, CASE_GENITIVE,     CASE_DATIVE,
                       CASE_ACCUSATIVE, CASE_INSTRUMENTAL, CASE_PREPOSITIONAL};

// The genders and numbers an ordinal has forms for, the singular first.
struct GenderNumber
{
    Gender gender;
    Number number;
};
// Singular genders first, then the genderless plural; together with the case order this sets the
// order of spelled, whose first entry is the last fallback.
const GenderNumber kOrdinalGenders[] = {{GENDER_MASCULINE, NUMBER_SINGULAR},
                                        {GENDER_FEMININE, NUMBER_SINGULAR},
                                        {GENDER_NEUTER, NUMBER_SINGULAR},
                                        {GENDER_UNDEFINED, NUMBER_PLURAL}};

WordForm ordinalForm(AllocatorBase& allocator, Gender gender, Number number, Case c)
{
    WordForm form(allocator);
    form.setPartOfSpeech(POS_NUMERAL);
    form.setNumeralCategory(NUMERAL_CATEGORY_ORDINAL);
    form.setGender(gender);
    form.setNumber(number);
    form.setCase(c);
    return form;
}

}

OrdinalReader::OrdinalReader(AllocatorBase& allocator, const WordFormsDictionary& wordForms)
    : m_allocator(allocator), m_wordForms(wordForms)
{
}

WordForm OrdinalReader::target(const String& lastWord, const NumeralContext& context, const String& ending) const
{
    // Defaults for the plain form, used when no ending is written or no form is spelled with it.
    const Gender gender = context.countedGender == GENDER_UNDEFINED ? GENDER_MASCULINE : context.countedGender;
    const Case governed = context.governed == CASE_UNDEFINED ? CASE_NOMINATIVE : context.governed;
    if (ending.isEmpty())
        return ordinalForm(m_allocator, gender, NUMBER_SINGULAR, governed);
    std::vector<WordForm> spelled;
    String found(m_allocator);
    // Each ordinal form of lastWord whose spelling ends in the written ending, such as й for 5-й.
    for (const GenderNumber& genderNumber : kOrdinalGenders)
        for (const Case c : kCases)
            if (findOrdinal(lastWord, genderNumber.gender, genderNumber.number, c, found) && found.endsWith(ending))
                spelled.push_back(ordinalForm(m_allocator, genderNumber.gender, genderNumber.number, c));
    if (spelled.empty())
        return ordinalForm(m_allocator, gender, NUMBER_SINGULAR, governed);
    // What the context knows narrows the forms; what it does not know
    // narrows nothing.
    const bool round = number_tools::isRound(lastWord);
    const auto ofGender = [&](const WordForm& f) { return f.getGender() == context.countedGender; };
    const auto ofCase = [&](const WordForm& f) { return f.getCase() == context.governed; };
    // A plural is preferred over a case match only when lastWord ends a round number (1990-е).
    const auto decade = [&](const WordForm& f) { return round && f.getNumber() == NUMBER_PLURAL; };
    // Returns a pointer into spelled, which lives until the chosen form is copied out at the end.
    const auto firstOf = [&](auto fits) {
        for (const WordForm& form : spelled)
            if (fits(form))
                return &form;
        return static_cast<const WordForm*>(nullptr);
    };
    const WordForm* chosen = firstOf([&](const WordForm& f) { return ofGender(f) && ofCase(f); });
    if (!chosen)
        chosen = firstOf(ofGender);
    if (!chosen)
        chosen = firstOf(decade);
    if (!chosen)
        chosen = firstOf(ofCase);
    return chosen ? *chosen : spelled.front();
}

bool OrdinalReader::compose(const number_tools::NumeralWords& group, const String& classWord, const WordForm& target,
                            String& out) const
{
    out.clear();
    String part(m_allocator);
    // justOne stops the loop before it starts, so only the class word is looked up.
    const bool justOne = group.size() == 1 && number_tools::isOne(group.front()->getValue());
    for (std::size_t i = 0; i < group.size() && !justOne; ++i)
    {
        // Each group word's part is its form with gender, number and case all undefined (двух for
        // два), appended in the group's order; a missing part leaves out holding what was built so
        // far.
        if (!m_wordForms.findForm(group[i]->getValue(), ordinalForm(m_allocator, GENDER_UNDEFINED, NUMBER_UNDEFINED,
                                                                     CASE_UNDEFINED),
                                  part))
            return false;
        out += part;
    }
    if (!m_wordForms.findForm(classWord, target, part))
        return false;
    out += part;
    return true;
}

bool OrdinalReader::findOrdinal(const String& word, Gender gender, Number number, Case c, String& out) const
{
    return m_wordForms.findForm(word, ordinalForm(m_allocator, gender, number, c), out);
}

} }
