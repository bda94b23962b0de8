/*
 * Analyses a word by querying the morphology tables for every split into stem and ending, and
 * turns each returned record into a `WordForm`. A stem found in a prefix table starts a recursive
 * analysis of the rest of the word. A plain prefix is glued onto the normal forms of the rest's
 * readings. A changeable prefix is instead passed down, so the rest's lookups must name it. When a
 * text yields nothing and contains yo, the analysis repeats with ye.
 */
#include <core/resource/resource/morphology_resource.h>

#include <base/assert.h>
#include <base/enum.h>
#include <base/file/root_file_system.h>
#include <base/file/word_form_record.h>
#include <base/string/string.h>
#include <core/resource/resource/resource_files.h>

#include <string_view>

namespace tts { namespace engine {

namespace {

const CodePoint kYo = 0x0451;
const CodePoint kYe = 0x0435;

// The rest of a word whose ending is empty: the tables keep the empty stem so.
const char* const kEmptyRest = "#";
const char* const kPrefixTable = "Prefix";
const char* const kChangablePrefixTable = "ChangablePrefix";

// These templates bind a setter into a plain function pointer, so each column table row is just a
// record field plus its setter.
template <typename E, void (WordForm::*Set)(E)>
void setByName(WordForm& form, const char* name)
{
    (form.*Set)(enumeration::fromString<E>(name));
}

template <typename E, void (WordForm::*Set)(E), E kValue>
void setValue(WordForm& form)
{
    (form.*Set)(kValue);
}

// A text column of the `Form` row: an enumeration name, empty when the
// attribute is not specified.
struct NamedColumn
{
    String WordFormRecord::*field;
    void (*set)(WordForm& form, const char* name);
};

// A flag column of the `Form` row and the attribute value it stands for.
struct FlagColumn
{
    bool WordFormRecord::*field;
    void (*set)(WordForm& form);
};

// `appendWordForm` walks these rows in order. A column with empty text leaves that attribute unset
// on the form.
const NamedColumn kNamedColumns[] = {
    {&WordFormRecord::partOfSpeech, &setByName<PartOfSpeech, &WordForm::setPartOfSpeech>},
    {&WordFormRecord::theCase, &setByName<Case, &WordForm::setCase>},
    {&WordFormRecord::gender, &setByName<Gender, &WordForm::setGender>},
    {&WordFormRecord::animacy, &setByName<Animacy, &WordForm::setAnimacy>},
    {&WordFormRecord::number, &setByName<Number, &WordForm::setNumber>},
    {&WordFormRecord::aspect, &setByName<Aspect, &WordForm::setAspect>},
    {&WordFormRecord::transitivity, &setByName<Transitivity, &WordForm::setTransitivity>},
    {&WordFormRecord::voice, &setByName<Voice, &WordForm::setVoice>},
    {&WordFormRecord::tense, &setByName<Tense, &WordForm::setTense>},
    {&WordFormRecord::person, &setByName<Person, &WordForm::setPerson>},
    {&WordFormRecord::comparisionDegree, &setByName<ComparisionDegree, &WordForm::setComparisionDegree>},
    {&WordFormRecord::properName, &setByName<ProperName, &WordForm::setProperName>},
    {&WordFormRecord::adverbType, &setByName<AdverbType, &WordForm::setAdverbType>},
    {&WordFormRecord::numeralCategory, &setByName<NumeralCategory, &WordForm::setNumeralCategory>},
    {&WordFormRecord::pronounCategoryByPartOfSpeech,
     &setByName<PronounPartOfSpeechCategory, &WordForm::setPronounPartOfSpeechCategory>},
};

// A flag sets its value only when true; a false flag leaves the attribute as the new `WordForm`
// has it.
const FlagColumn kFlagColumns[] = {
    {&WordFormRecord::isImperative, &setValue<Mood, &WordForm::setMood, MOOD_IMPERATIVE>},
    {&WordFormRecord::isNotVariable, &setValue<Variability, &WordForm::setVariability, VARIABILITY_NOT_VARIABLE>},
    {&WordFormRecord::isQualitative,
     &setValue<AdjectiveCategory, &WordForm::setAdjectiveCategory, ADJECTIVE_CATEGORY_QUALITATIVE>},
    {&WordFormRecord::isShort, &setValue<Shortness, &WordForm::setShortness, SHORTNESS_SHORT>},
    {&WordFormRecord::isVerbInfinitive, &setValue<Infinitive, &WordForm::setIsInfinitive, INFINITIVE_INFINITIVE>},
};

void appendWordForm(const WordFormRecord& record, AllocatorBase& allocator, std::vector<WordForm>& forms)
{
    WordForm form(allocator);
    form.setNormForm(record.normForm);
    for (const NamedColumn& column : kNamedColumns)
        if (!(record.*column.field).isEmpty())
            column.set(form, (record.*column.field).c_str());
    for (const FlagColumn& column : kFlagColumns)
        if (record.*column.field)
            column.set(form);
    // Each record gives exactly one form, appended in the order the file system returned the
    // records.
    forms.push_back(form);
}

bool containsYo(const String& text)
{
    return text.find(kYo) != text.charEnd();
}

String withoutYo(const String& text)
{
    String out(text);
    // Each pass searches again for the first remaining yo, so the loop ends once none is left.
    for (String::CharIterator it = out.find(kYo); it != out.charEnd(); it = out.find(kYo))
        out.replaceChar(it, kYe);
    return out;
}

}

MorphologyResource::MorphologyResource(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                                       FileSystemInterface& fileSystem, const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_fileSystem(rootFileSystem(fileSystem))
{
    // Every table the analysis queries is checked here once, the two prefix tables included.
    for (const char* table : {"Lemma", "Paradigm", "Form", kPrefixTable, kChangablePrefixTable})
        m_fileSystem.checkTable(String(table, allocator));
}

bool MorphologyResource::findForms(const String& word, std::vector<WordForm>& forms) const
{
    forms.clear();
    // The analysis starts with an empty prefix, so the top-level lookups ask for readings with no
    // prefix.
    innerFindForms(word, String(allocator()), forms);
    return !forms.empty();
}

void MorphologyResource::innerFindForms(const String& text, const String& prefix, std::vector<WordForm>& forms) const
{
    const std::string_view word = text.view();
    // The word must not be empty; `findForms` passes the caller's word straight through.
    TTS_ASSERT(word.length() > 0);

    // `formCount` marks the forms already present, so the yo fallback judges only this call's
    // results. The retried text and prefix hold no yo, so the fallback recurses at most once.
    const std::size_t formCount = forms.size();
    String stem(allocator());
    String ending(allocator());
    // The split runs from before the first letter to after the last. A three-letter word is tried
    // as 0+3, 1+2, 2+1 and 3+0 letters, shortest stem first.
    for (String::CharIterator split = text.charBegin();; ++split)
    {
        text.subStr(text.charBegin(), split, stem);
        text.subStr(split, text.charEnd(), ending);
        findParadigmForms(stem, ending, prefix, forms);
        findPrefixedForms(text, stem, ending, prefix, forms);
        // The end check comes after the lookups, so the split with an empty ending is tried too.
        if (split == text.charEnd())
            break;
    }

    // The tables may spell with е what the text spells with ё.
    if (forms.size() == formCount && (containsYo(text) || containsYo(prefix)))
        innerFindForms(withoutYo(text), withoutYo(prefix), forms);
}

void MorphologyResource::findParadigmForms(const String& stem, const String& ending, const String& prefix,
                                           std::vector<WordForm>& forms) const
{
    // The file system fills `records` for this exact stem, ending and prefix; an empty result adds
    // nothing.
    std::vector<WordFormRecord> records;
    m_fileSystem.findWordForms(stem, ending, prefix, records);
    for (const WordFormRecord& record : records)
        appendWordForm(record, allocator(), forms);
}

void MorphologyResource::findPrefixedForms(const String& text, const String& stem, const String& ending,
                                           const String& prefix, std::vector<WordForm>& forms) const
{
    // For the text "abc", the split "ab"+"c" gives the rest "c", while "abc"+"" gives the rest
    // "#".
    const String rest = ending.isEmpty() ? String(kEmptyRest, allocator()) : ending;
    // The rest is shorter than the text or is "#"; it equals the text only
    // for an empty stem, which is never a prefix, or when the text is "#"
    // itself, which would be analysed again as itself. Stopping there ends
    // the analysis whatever the tables hold.
    if (rest == text)
        return;

    // The rest is analysed with the inherited prefix into a separate list. The stem is then glued
    // onto each normal form: stem "pre" and a rest reading with normal form "fix" give "prefix".
    if (m_fileSystem.containsPrefix(String(kPrefixTable, allocator()), stem))
    {
        std::vector<WordForm> prefixed;
        // `prefixed` starts empty, so the yo fallback inside this call judges only the rest's own
        // readings.
        innerFindForms(rest, prefix, prefixed);
        for (WordForm& form : prefixed)
        {
            String normForm(stem, allocator());
            normForm += form.getNormForm();
            form.setNormForm(normForm);
            forms.push_back(form);
        }
    }
    // A changeable prefix is not glued on. It becomes the prefix that the rest's lookups must
    // carry, and those readings are appended directly. A stem listed in both tables gives both
    // kinds of reading.
    if (m_fileSystem.containsPrefix(String(kChangablePrefixTable, allocator()), stem))
        innerFindForms(rest, stem, forms);
}

} }
