#pragma once

#include <base/memory/stl_allocator.h>
#include <base/string/string.h>
#include <core/data/data/word_form_enums.h>
#include <core/resource/resource/dictionary/key_index.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

#include <bitset>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;
class WordForm;

// Generates inflected words: the word-forms XML (blob named by "path") lists
// lexemes by their initial form and part of speech, each with its inflected
// forms and the gender, numeral category, number and cases they express.
class WordFormsDictionary : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_WORD_FORMS_DICTIONARY;

    WordFormsDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                        FileSystemInterface& fileSystem, const DataBranch& parameters);

    // The first form, in file order, of a lexeme with this initial form and
    // the target's part of speech that expresses the target's gender, numeral
    // category, number and case. `out` is cleared first.
    bool findForm(const String& word, const WordForm& target, String& out) const;

    // Appends the readings the file gives a word, one per case of each form
    // spelled like it (its unit's part of speech and initial form, the
    // form's gender, numeral category and number). A word the file does not
    // list takes the readings of the endings it has: a form whose value
    // starts with "-" ("-амі") is an ending, which any longer word ending so
    // has.
    void findReadings(const String& word, std::vector<WordForm>& out) const;

private:
    struct Form
    {
        explicit Form(AllocatorBase& allocator) : value(allocator) {}

        bool fits(const WordForm& target) const;
        // Whether the form is the word, or an ending the word has.
        bool isReadingOf(std::string_view word, bool asEnding) const;

        String value;
        Gender gender = GENDER_UNDEFINED;
        NumeralCategory numeralCategory = NUMERAL_CATEGORY_UNDEFINED;
        Number number = NUMBER_UNDEFINED;
        // Empty: the form names no case and fits only targets without one.
        std::bitset<CASE_COUNT> cases;
    };

    struct Unit
    {
        explicit Unit(AllocatorBase& allocator) : initForm(allocator), forms(StlAllocator<Form>(allocator)) {}

        String initForm;
        PartOfSpeech partOfSpeech = POS_UNDEFINED;
        std::vector<Form, StlAllocator<Form>> forms;
    };

    // Appends the readings of the forms that the word is (or, `asEnding`,
    // ends in); true when there were any.
    bool appendReadings(std::string_view word, bool asEnding, std::vector<WordForm>& out) const;
    void load(const String& text);
    void readUnit(const pugi::xml_node& node);
    void readForm(const pugi::xml_node& node, Unit& unit);
    void readCases(const pugi::xml_node& node, const Unit& unit, Form& form);

    std::vector<Unit, StlAllocator<Unit>> m_units;
    // The units of each initial form, in file order, so that a lookup visits
    // only the lexemes spelled like the word.
    dictionary::KeyIndex m_unitsByInitForm;
};

using WordFormsDictionaryRunTime = ResourceRunTimeOf<WordFormsDictionary>;

} }
