/*
 * Reads and writes the text description of one morphological reading. A table with one entry per
 * attribute pairs the attribute's index with its key and with two adapters that turn names into
 * int values and back through that attribute's enumeration table. The text constructor splits the
 * text into pieces and passes each key and value to assign, which searches the table. toString
 * walks the same table, so it writes attributes in attribute order. A compile-time check keeps the
 * table in step with WordForm::Attribute.
 */
#include <core/data/data/word_form.h>

#include <base/assert.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace tts { namespace engine {

namespace {

// One attribute: its key and the conversions between its values and their
// names, whatever the attribute's enumeration.
struct AttributeInfo
{
    WordForm::Attribute attribute;
    const char* key;
    int (*parse)(const char* name);
    const char* (*name)(int value);
};

// Adapters that hide the enumeration type, so that one table of plain function pointers can serve
// twenty different enumerations; the value travels as int and is cast back to E only when it is
// named.
template <typename E>
int parseName(const char* name)
{
    return enumeration::fromString<E>(name);
}

template <typename E>
const char* nameOf(int value)
{
    return enumeration::toString(static_cast<E>(value));
}

constexpr AttributeInfo kAttributes[] = {
    {WordForm::ATTR_PART_OF_SPEECH, "part_of_speech", &parseName<PartOfSpeech>, &nameOf<PartOfSpeech>},
    {WordForm::ATTR_CASE, "case", &parseName<Case>, &nameOf<Case>},
    {WordForm::ATTR_GENDER, "gender", &parseName<Gender>, &nameOf<Gender>},
    {WordForm::ATTR_ANIMACY, "animacy", &parseName<Animacy>, &nameOf<Animacy>},
    {WordForm::ATTR_NUMBER, "number", &parseName<Number>, &nameOf<Number>},
    {WordForm::ATTR_ASPECT, "aspect", &parseName<Aspect>, &nameOf<Aspect>},
    {WordForm::ATTR_TRANSITIVITY, "transitivity", &parseName<Transitivity>, &nameOf<Transitivity>},
    {WordForm::ATTR_VOICE, "voice", &parseName<Voice>, &nameOf<Voice>},
    {WordForm::ATTR_TENSE, "tense", &parseName<Tense>, &nameOf<Tense>},
    {WordForm::ATTR_MOOD, "mood", &parseName<Mood>, &nameOf<Mood>},
    {WordForm::ATTR_PERSON, "person", &parseName<Person>, &nameOf<Person>},
    {WordForm::ATTR_VARIABILITY, "variability", &parseName<Variability>, &nameOf<Variability>},
    {WordForm::ATTR_COMPARISION_DEGREE, "comparision_degree", &parseName<ComparisionDegree>, &nameOf<ComparisionDegree>},
    {WordForm::ATTR_PROPER_NAME, "proper_name", &parseName<ProperName>, &nameOf<ProperName>},
    {WordForm::ATTR_ADJECTIVE_CATEGORY, "adjective_category", &parseName<AdjectiveCategory>, &nameOf<AdjectiveCategory>},
    {WordForm::ATTR_ADVERB_TYPE, "adverb_type", &parseName<AdverbType>, &nameOf<AdverbType>},
    {WordForm::ATTR_SHORTNESS, "shortness", &parseName<Shortness>, &nameOf<Shortness>},
    {WordForm::ATTR_NUMERAL_CATEGORY, "numeral_category", &parseName<NumeralCategory>, &nameOf<NumeralCategory>},
    {WordForm::ATTR_IS_INFINITIVE, "is_infinitive", &parseName<Infinitive>, &nameOf<Infinitive>},
    {WordForm::ATTR_PRONOUN_PART_OF_SPEECH_CATEGORY, "pronoun_part_of_speech_category", &parseName<PronounPartOfSpeechCategory>, &nameOf<PronounPartOfSpeechCategory>},
};

// Evaluated at compile time. Entry i must hold attribute i, so an entry's position and
// m_attributes[info.attribute] agree. The count must equal ATTR_COUNT, so adding an attribute
// without an entry, or reordering the entries, stops the build.
constexpr bool isInAttributeOrder()
{
    for (std::size_t i = 0; i < std::size(kAttributes); ++i)
        if (kAttributes[i].attribute != static_cast<int>(i))
            return false;
    return std::size(kAttributes) == WordForm::ATTR_COUNT;
}
static_assert(isInAttributeOrder(), "one attribute entry per attribute, in attribute order");

const char* const kNormFormKey = "norm_form";

}

WordForm::WordForm(AllocatorBase& allocator) : m_normForm(allocator)
{
    // Zero is the "*" value of every attribute enumeration, so a fresh reading has nothing
    // specified.
    std::fill(std::begin(m_attributes), std::end(m_attributes), 0);
}

WordForm::WordForm(AllocatorBase& allocator, const String& text) : WordForm(allocator)
{
    // For "case=genitive, number=plural" the pieces are "case=genitive" and " number=plural". Each
    // piece is split at "=" and assigned in turn, so a repeated key keeps the later value.
    std::vector<String> pieces;
    text.split(',', pieces);
    std::vector<String> paramKeyValue;
    for (const String& piece : pieces)
    {
        if (piece.isEmpty())
            continue;
        piece.split('=', paramKeyValue);
        TTS_ASSERT(paramKeyValue.size() == 2);
        // The display text puts a blank after each comma; blanks around
        // keys and values are dropped so that it reads back whole.
        paramKeyValue[0].trim();
        paramKeyValue[1].trim();
        assign(paramKeyValue[0], paramKeyValue[1]);
    }
}

bool WordForm::operator==(const WordForm& other) const
{
    // Equal only when the normal forms match and all twenty attribute values match.
    return m_normForm == other.m_normForm && std::equal(std::begin(m_attributes), std::end(m_attributes), std::begin(other.m_attributes));
}

void WordForm::toString(String& out) const
{
    // The output is cleared first, so it holds only this reading's description, never earlier
    // text.
    out.clear();
    for (const AttributeInfo& info : kAttributes)
    {
        const int value = m_attributes[info.attribute];
        // Unspecified attributes are left out, and the separator goes only before the second and
        // later pieces: case 2 with number 2 gives "case=genitive, number=plural".
        if (value == 0)
            continue;
        if (!out.isEmpty())
            out += ", ";
        out += info.key;
        out += "=";
        out += info.name(value);
    }
}

void WordForm::assign(const String& key, const String& value)
{
    // The normal form has no entry in the attribute table, so its key is checked first and its
    // value is kept as text.
    if (key == kNormFormKey)
    {
        m_normForm = value;
        return;
    }
    for (const AttributeInfo& info : kAttributes)
    {
        if (key == info.key)
        {
            // A key matching no entry falls out of the loop and changes nothing.
            m_attributes[info.attribute] = info.parse(value.c_str());
            return;
        }
    }
}

} }
