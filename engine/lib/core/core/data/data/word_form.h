#pragma once

#include <base/string/string.h>
#include <core/data/data/word_form_enums.h>

namespace tts { namespace engine {

class AllocatorBase;

// One morphological reading of a word: its normal (dictionary) form and
// twenty grammatical attributes, each 0 ("*") when not specified. A value
// type: readings are copied into tokens and vectors.
class WordForm
{
public:
    // The attributes in declaration order, which is also the order of the
    // display text.
    enum Attribute
    {
        ATTR_PART_OF_SPEECH,
        ATTR_CASE,
        ATTR_GENDER,
        ATTR_ANIMACY,
        ATTR_NUMBER,
        ATTR_ASPECT,
        ATTR_TRANSITIVITY,
        ATTR_VOICE,
        ATTR_TENSE,
        ATTR_MOOD,
        ATTR_PERSON,
        ATTR_VARIABILITY,
        ATTR_COMPARISION_DEGREE,
        ATTR_PROPER_NAME,
        ATTR_ADJECTIVE_CATEGORY,
        ATTR_ADVERB_TYPE,
        ATTR_SHORTNESS,
        ATTR_NUMERAL_CATEGORY,
        ATTR_IS_INFINITIVE,
        ATTR_PRONOUN_PART_OF_SPEECH_CATEGORY,
        ATTR_COUNT
    };

    // An empty reading: no normal form, every attribute "*".
    explicit WordForm(AllocatorBase& allocator);
    // Parses pieces "key=value" separated by ",". Empty pieces are skipped, a
    // piece that is not exactly one key and one value fails an assertion, an
    // unknown value name fails its enumeration's lookup, and an unknown key
    // (including one with a blank before it) is ignored. Later pieces win.
    WordForm(AllocatorBase& allocator, const String& text);

    bool operator==(const WordForm& other) const;
    bool operator!=(const WordForm& other) const { return !(*this == other); }

    // The display text "key=name" of every specified attribute, joined by
    // ", "; the normal form is not written.
    void toString(String& out) const;

    const String& getNormForm() const { return m_normForm; }
    void setNormForm(const String& normForm) { m_normForm = normForm; }

    PartOfSpeech getPartOfSpeech() const { return static_cast<PartOfSpeech>(m_attributes[ATTR_PART_OF_SPEECH]); }
    void setPartOfSpeech(PartOfSpeech value) { m_attributes[ATTR_PART_OF_SPEECH] = value; }
    Case getCase() const { return static_cast<Case>(m_attributes[ATTR_CASE]); }
    void setCase(Case value) { m_attributes[ATTR_CASE] = value; }
    Gender getGender() const { return static_cast<Gender>(m_attributes[ATTR_GENDER]); }
    void setGender(Gender value) { m_attributes[ATTR_GENDER] = value; }
    Animacy getAnimacy() const { return static_cast<Animacy>(m_attributes[ATTR_ANIMACY]); }
    void setAnimacy(Animacy value) { m_attributes[ATTR_ANIMACY] = value; }
    Number getNumber() const { return static_cast<Number>(m_attributes[ATTR_NUMBER]); }
    void setNumber(Number value) { m_attributes[ATTR_NUMBER] = value; }
    Aspect getAspect() const { return static_cast<Aspect>(m_attributes[ATTR_ASPECT]); }
    void setAspect(Aspect value) { m_attributes[ATTR_ASPECT] = value; }
    Transitivity getTransitivity() const { return static_cast<Transitivity>(m_attributes[ATTR_TRANSITIVITY]); }
    void setTransitivity(Transitivity value) { m_attributes[ATTR_TRANSITIVITY] = value; }
    Voice getVoice() const { return static_cast<Voice>(m_attributes[ATTR_VOICE]); }
    void setVoice(Voice value) { m_attributes[ATTR_VOICE] = value; }
    Tense getTense() const { return static_cast<Tense>(m_attributes[ATTR_TENSE]); }
    void setTense(Tense value) { m_attributes[ATTR_TENSE] = value; }
    Mood getMood() const { return static_cast<Mood>(m_attributes[ATTR_MOOD]); }
    void setMood(Mood value) { m_attributes[ATTR_MOOD] = value; }
    Person getPerson() const { return static_cast<Person>(m_attributes[ATTR_PERSON]); }
    void setPerson(Person value) { m_attributes[ATTR_PERSON] = value; }
    Variability getVariability() const { return static_cast<Variability>(m_attributes[ATTR_VARIABILITY]); }
    void setVariability(Variability value) { m_attributes[ATTR_VARIABILITY] = value; }
    ComparisionDegree getComparisionDegree() const { return static_cast<ComparisionDegree>(m_attributes[ATTR_COMPARISION_DEGREE]); }
    void setComparisionDegree(ComparisionDegree value) { m_attributes[ATTR_COMPARISION_DEGREE] = value; }
    ProperName getProperName() const { return static_cast<ProperName>(m_attributes[ATTR_PROPER_NAME]); }
    void setProperName(ProperName value) { m_attributes[ATTR_PROPER_NAME] = value; }
    AdjectiveCategory getAdjectiveCategory() const { return static_cast<AdjectiveCategory>(m_attributes[ATTR_ADJECTIVE_CATEGORY]); }
    void setAdjectiveCategory(AdjectiveCategory value) { m_attributes[ATTR_ADJECTIVE_CATEGORY] = value; }
    AdverbType getAdverbType() const { return static_cast<AdverbType>(m_attributes[ATTR_ADVERB_TYPE]); }
    void setAdverbType(AdverbType value) { m_attributes[ATTR_ADVERB_TYPE] = value; }
    Shortness getShortness() const { return static_cast<Shortness>(m_attributes[ATTR_SHORTNESS]); }
    void setShortness(Shortness value) { m_attributes[ATTR_SHORTNESS] = value; }
    NumeralCategory getNumeralCategory() const { return static_cast<NumeralCategory>(m_attributes[ATTR_NUMERAL_CATEGORY]); }
    void setNumeralCategory(NumeralCategory value) { m_attributes[ATTR_NUMERAL_CATEGORY] = value; }
    Infinitive getIsInfinitive() const { return static_cast<Infinitive>(m_attributes[ATTR_IS_INFINITIVE]); }
    void setIsInfinitive(Infinitive value) { m_attributes[ATTR_IS_INFINITIVE] = value; }
    PronounPartOfSpeechCategory getPronounPartOfSpeechCategory() const { return static_cast<PronounPartOfSpeechCategory>(m_attributes[ATTR_PRONOUN_PART_OF_SPEECH_CATEGORY]); }
    void setPronounPartOfSpeechCategory(PronounPartOfSpeechCategory value) { m_attributes[ATTR_PRONOUN_PART_OF_SPEECH_CATEGORY] = value; }

private:
    void assign(const String& key, const String& value);

    String m_normForm;
    int m_attributes[ATTR_COUNT];
};

} }
