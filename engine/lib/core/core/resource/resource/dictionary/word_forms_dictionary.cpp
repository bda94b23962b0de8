/*
 * Loads a word-forms XML blob into units, each holding its forms, and answers two queries.
 * `findForm` generates the form of a lexeme that expresses a target's categories; `findReadings`
 * lists the readings of a spelled word. The constructor parses the whole document through `load`,
 * `readUnit`, `readForm` and `readCases`. It then indexes units by initial form, so `findForm`
 * visits only matching lexemes, while `findReadings` scans every unit. Malformed XML is logged as
 * an error and asserted.
 */
#include <core/resource/resource/dictionary/word_forms_dictionary.h>

#include <base/assert.h>
#include <base/enum.h>
#include <base/file/blob_file.h>
#include <core/data/data/word_form.h>
#include <core/resource/resource/resource_files.h>
#include <core/tools/parameters.h>

#include <pugixml.hpp>

#include <string_view>

namespace tts { namespace engine {

namespace {

// An element's text converted with the asserting lookup of its enumeration;
// 0 ("*") when the element is absent.
template <typename E>
E optionalName(const pugi::xml_node& parent, const char* element)
{
    const pugi::xml_node node = parent.child(element);
    return node ? enumeration::fromString<E>(node.text().get()) : static_cast<E>(0);
}

// A form spelled so is an ending of other words.
const char kEndingMark = '-';

bool isElement(const pugi::xml_node& node, const char* name)
{
    // A child that is not an element, such as a text node, fails this test, and the callers report
    // it as a format error.
    return node.type() == pugi::node_element && std::string_view(node.name()) == name;
}

}

bool WordFormsDictionary::Form::fits(const WordForm& target) const
{
    // Each category must be exactly equal; there is no wildcard value, so the first category that
    // differs rejects the form.
    if (gender != target.getGender() || numeralCategory != target.getNumeralCategory() || number != target.getNumber())
        return false;
    // With cases set, the target's case must be one of them. For example, cases {nominative,
    // accusative} fit an accusative target but not a genitive one.
    return cases.none() ? target.getCase() == CASE_UNDEFINED : cases.test(target.getCase());
}

bool WordFormsDictionary::Form::isReadingOf(std::string_view word, bool asEnding) const
{
    const std::string_view text = value.view();
    if (!asEnding)
        return text == word;
    // An ending needs the mark plus at least one letter, so a bare "-" is never an ending.
    if (text.size() < 2 || text.front() != kEndingMark)
        return false;
    const std::string_view ending = text.substr(1);
    // The word must be strictly longer than the ending. "-амі" gives the ending "амі", which
    // matches "рукамі" but not "амі" itself. The comparison is by bytes.
    return word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending;
}

WordFormsDictionary::WordFormsDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                                         FileSystemInterface& fileSystem, const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_units(StlAllocator<Unit>(allocator))
    , m_unitsByInitForm(allocator)
{
    String text(allocator);
    // The whole blob is read as text and parsed before indexing. The index stores positions into
    // `m_units`, so it is built only once all units are in.
    BlobFile(rootFileSystem(fileSystem), parameters::text(parameters, "path")).readText(text);
    load(text);
    for (std::size_t i = 0; i < m_units.size(); ++i)
        m_unitsByInitForm.add(m_units[i].initForm.view(), i);
}

bool WordFormsDictionary::findForm(const String& word, const WordForm& target, String& out) const
{
    out.clear();
    // The callback is run for the units indexed under this initial form; a `true` from it ends the
    // search with success.
    return m_unitsByInitForm.anyOf(word.view(), [&](std::size_t i) {
        const Unit& unit = m_units[i];
        // A unit of another part of speech is skipped, so a homonym with the right part of speech
        // can still answer.
        if (unit.partOfSpeech != target.getPartOfSpeech())
            return false;
        for (const Form& form : unit.forms)
        {
            if (form.fits(target))
            {
                // Only the first fitting form of a unit is used. On failure `out` stays cleared
                // from the start.
                out = form.value;
                return true;
            }
        }
        return false;
    });
}

void WordFormsDictionary::findReadings(const String& word, std::vector<WordForm>& out) const
{
    // Ending readings are tried only when no form is spelled exactly like the word, so a listed
    // word never also takes the readings of its endings.
    if (!appendReadings(word.view(), false, out))
        appendReadings(word.view(), true, out);
}

bool WordFormsDictionary::appendReadings(std::string_view word, bool asEnding, std::vector<WordForm>& out) const
{
    // Remembering the size lets the result count only readings added by this call, not those `out`
    // already held.
    const std::size_t before = out.size();
    for (const Unit& unit : m_units)
    {
        for (const Form& form : unit.forms)
        {
            if (!form.isReadingOf(word, asEnding))
                continue;
            WordForm reading(allocator());
            reading.setPartOfSpeech(unit.partOfSpeech);
            reading.setNormForm(unit.initForm);
            reading.setGender(form.gender);
            reading.setNumeralCategory(form.numeralCategory);
            reading.setNumber(form.number);
            // One reading is pushed per set case. A matching form with no cases therefore adds no
            // reading at all.
            for (std::size_t c = 0; c < form.cases.size(); ++c)
            {
                if (!form.cases.test(c))
                    continue;
                reading.setCase(static_cast<Case>(c));
                // `reading` is reused: each `push_back` copies it, and only the case differs
                // between copies.
                out.push_back(reading);
            }
        }
    }
    return out.size() > before;
}

void WordFormsDictionary::load(const String& text)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (!result)
    {
        log().error() << "Xml parse error: " << result.description();
        TTS_ASSERT(false && "Xml parse error.");
    }
    // Only the children of "root" are read, and each of them must be a "unit" element.
    const pugi::xml_node root = document.child("root");
    if (!root)
    {
        log().error() << "Wrong xml format. There is not 'root' node in document.";
        TTS_ASSERT(false && "Wrong xml format. There is not 'root' node in document.");
    }
    for (const pugi::xml_node& node : root.children())
    {
        if (!isElement(node, "unit"))
        {
            log().error() << "Wrong xml format. Root node contains not 'unit' children.";
            TTS_ASSERT(false && "Wrong xml format. Root node contains not 'unit' children.");
        }
        readUnit(node);
    }
}

void WordFormsDictionary::readUnit(const pugi::xml_node& node)
{
    const pugi::xml_node initForm = node.child("initForm");
    if (!initForm)
    {
        log().error() << "Wrong xml format. There is not 'initForm' node in 'unit' one.";
        TTS_ASSERT(false && "Wrong xml format. There is not 'initForm' node in 'unit' one.");
    }
    const pugi::xml_node partOfSpeech = node.child("partOfSpeech");
    if (!partOfSpeech)
    {
        log().error() << "Wrong xml format. There is not 'partOfSpeech' node in 'unit' one.";
        TTS_ASSERT(false && "Wrong xml format. There is not 'partOfSpeech' node in 'unit' one.");
    }
    const pugi::xml_node formsList = node.child("formsList");
    if (!formsList)
    {
        log().error() << "Wrong xml format. There is not 'formsListNode' node in 'unit' one.";
        TTS_ASSERT(false && "Wrong xml format. There is not 'formsListNode' node in 'unit' one.");
    }

    Unit unit(allocator());
    // "initForm" and "partOfSpeech" are required. A unit may still have an empty "formsList" and
    // so no forms.
    unit.initForm = initForm.text().get();
    unit.partOfSpeech = enumeration::fromString<PartOfSpeech>(partOfSpeech.text().get());
    for (const pugi::xml_node& form : formsList.children())
    {
        if (!isElement(form, "form"))
        {
            log().error() << "Wrong xml format. The 'formsList' node contains not 'form' children. For '" << unit.initForm
                          << "' unit.";
            TTS_ASSERT(false && "Wrong xml format. The 'formsList' node contains not 'form' children.");
        }
        readForm(form, unit);
    }
    // Units are kept in file order; their positions in `m_units` are what `m_unitsByInitForm`
    // records.
    m_units.push_back(std::move(unit));
}

void WordFormsDictionary::readForm(const pugi::xml_node& node, Unit& unit)
{
    const pugi::xml_node value = node.child("value");
    if (!value)
    {
        log().error() << "Wrong xml format. There is not 'value' node in 'form' one for unit '" << unit.initForm << "'.";
        TTS_ASSERT(false && "Wrong xml format. There is not 'value' node in 'form' one.");
    }

    Form form(allocator());
    form.value = value.text().get();
    // Each category element is optional. An absent one takes value 0 from `optionalName`, which
    // overwrites the struct's default.
    form.gender = optionalName<Gender>(node, "gender");
    form.numeralCategory = optionalName<NumeralCategory>(node, "numeralCategory");
    form.number = optionalName<Number>(node, "number");
    // When "caseList" is absent, `child` returns an empty node with no children, which leaves
    // `cases` empty.
    readCases(node.child("caseList"), unit, form);
    unit.forms.push_back(std::move(form));
}

void WordFormsDictionary::readCases(const pugi::xml_node& node, const Unit& unit, Form& form)
{
    for (const pugi::xml_node& caseNode : node.children())
    {
        if (!isElement(caseNode, "case"))
        {
            log().error() << "Wrong xml format. The 'caseList' node contains not 'case' children. For '" << unit.initForm
                          << "' unit, '" << form.value << "' form.";
            TTS_ASSERT(false && "Wrong xml format. The 'caseList' node contains not 'case' children.");
        }
        // A repeated case name sets the same bit again, so duplicates have no extra effect.
        form.cases.set(enumeration::fromString<Case>(caseNode.text().get()));
    }
}

} }
