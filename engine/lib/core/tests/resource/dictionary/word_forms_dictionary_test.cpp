/*
 * Tests a dictionary of word forms read from an XML blob. Each <unit> gives an initial form, a
 * part of speech and a list of forms, and each form has a value, optional attributes and an
 * optional list of cases. load stores the XML under kPath and builds the dictionary, which parses
 * it during make. findForm goes from an initial form and a target attribute set to the spelled
 * form, and expectFinds checks both its found flag and the text it writes. findReadings goes the
 * other way, from a spelled word to each WordForm it can be. Format errors are logged under the
 * resource name and stop the configuration.
 */
#include <base/string/string.h>
#include <core/data/data/word_form.h>
#include <core/resource/resource/dictionary/word_forms_dictionary.h>
#include <core_test/failure.h>
#include <core_test/format_error.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// Name of the blob for load. FormatErrors appends a case number to it, so each case gets its own
// blob.
const char* const kPath = "dictionaries\\morphology\\word_forms_dict.xml";

// The numeral «пять»: one form for several cases each.
const char* const kFive = "<unit><initForm>пять</initForm><partOfSpeech>numeral</partOfSpeech><formsList>"
                          "<form><value>пять</value><numeralCategory>cardinal</numeralCategory>"
                          "<caseList><case>nominative</case><case>accusative</case></caseList></form>"
                          "<form><value>пяти</value><numeralCategory>cardinal</numeralCategory>"
                          "<caseList><case>genitive</case><case>dative</case><case>prepositional</case></caseList></form>"
                          "<form><value>пятью</value><numeralCategory>cardinal</numeralCategory>"
                          "<caseList><case>instrumental</case></caseList></form>"
                          "</formsList></unit>";

// One findForm query: the initial form to look up, the target attributes in WordForm text syntax,
// and the expected spelled form.
struct FindCase
{
    const char* word;
    const char* target;
    const char* result;  // null: not found
};

class WordFormsDictionaryTest : public test::ResourceFixture
{
protected:
    // The XML is parsed while make runs, so malformed input fails here, before any lookup.
    std::unique_ptr<WordFormsDictionary> load(const std::string& xml)
    {
        db.blob(kPath, xml);
        return make<WordFormsDictionary>("WordFormsDict", {{"path", kPath}});
    }

    void expectFinds(const WordFormsDictionary& dictionary, std::initializer_list<FindCase> cases)
    {
        for (const FindCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.word) + " / " + c.target);
            // Starts as "stale", so the check below shows that a failed lookup clears the result
            // to empty, and that a successful one replaces it.
            String result("stale", env.allocator);
            // ASSERT returns from this helper, so a wrong found flag also skips the cases after it
            // in the list.
            ASSERT_EQ(dictionary.findForm(text(c.word), WordForm(env.allocator, text(c.target)), result), c.result != nullptr);
            EXPECT_STREQ(result.c_str(), c.result ? c.result : "");
        }
    }
};

TEST_F(WordFormsDictionaryTest, FindsTheFormThatListsTheTargetCase)
{
    // The three bytes before <root> must not stop the parser. The rest is one ordinary unit.
    const auto dictionary = load(std::string("\xEF\xBB\xBF<root>") + kFive + "</root>");
    // part_of_speech comes from the unit and numeral_category from the form. Each case in a form's
    // caseList is a separate match, so «пяти» answers for three different cases.
    expectFinds(*dictionary, {
        {"пять", "part_of_speech=numeral,numeral_category=cardinal,case=dative", "пяти"},
        {"пять", "part_of_speech=numeral,numeral_category=cardinal,case=nominative", "пять"},
        {"пять", "part_of_speech=numeral,numeral_category=cardinal,case=accusative", "пять"},
        {"пять", "part_of_speech=numeral,numeral_category=cardinal,case=genitive", "пяти"},
        {"пять", "part_of_speech=numeral,numeral_category=cardinal,case=prepositional", "пяти"},
        {"пять", "part_of_speech=numeral,numeral_category=cardinal,case=instrumental", "пятью"},
        // No form lists the case, or the target names none.
        {"пять", "part_of_speech=numeral,numeral_category=cardinal,case=vocative", nullptr},
        {"пять", "part_of_speech=numeral,numeral_category=cardinal", nullptr},
        // Every other attribute must be equal, "*" included.
        {"пять", "part_of_speech=numeral,case=dative", nullptr},
        {"пять", "part_of_speech=numeral,numeral_category=ordinal,case=dative", nullptr},
        {"пять", "part_of_speech=numeral,numeral_category=cardinal,number=plural,case=dative", nullptr},
        {"пять", "part_of_speech=numeral,numeral_category=cardinal,gender=feminine,case=dative", nullptr},
        {"пять", "part_of_speech=noun,numeral_category=cardinal,case=dative", nullptr},
        // Only the initial form is a key.
        {"пяти", "part_of_speech=numeral,numeral_category=cardinal,case=dative", nullptr},
        {"шесть", "part_of_speech=numeral,numeral_category=cardinal,case=dative", nullptr},
    });
}

TEST_F(WordFormsDictionaryTest, FormWithoutCaseListFitsOnlyTargetsWithoutCase)
{
    // «одни» has no caseList, so only a target without a case can match it. A singular target
    // without a gender matches no form, because both singular forms name a gender.
    const auto dictionary = load("<root><unit><initForm>один</initForm><partOfSpeech>numeral</partOfSpeech><formsList>"
                                 "<form><value>один</value><gender>masculine</gender><number>singular</number>"
                                 "<caseList><case>nominative</case></caseList></form>"
                                 "<form><value>одна</value><gender>feminine</gender><number>singular</number>"
                                 "<caseList><case>nominative</case></caseList></form>"
                                 "<form><value>одни</value><number>plural</number></form>"
                                 "</formsList></unit></root>");
    expectFinds(*dictionary, {
        {"один", "part_of_speech=numeral,gender=masculine,number=singular,case=nominative", "один"},
        {"один", "part_of_speech=numeral,gender=feminine,number=singular,case=nominative", "одна"},
        {"один", "part_of_speech=numeral,number=plural", "одни"},
        {"один", "part_of_speech=numeral,number=plural,case=nominative", nullptr},
        {"один", "part_of_speech=numeral,number=singular,case=nominative", nullptr},
    });
}

// Lexemes sharing an initial form are tried in file order: the first with a
// fitting form wins, and one without a fitting form lets later ones answer.
TEST_F(WordFormsDictionaryTest, FileOrderDecidesBetweenLexemesOfOneInitialForm)
{
    // The first numeral unit has only a genitive form. A nominative numeral target therefore
    // passes the noun unit and reaches the third unit, whose genitive «трех» is never returned
    // because «трёх» comes first.
    const auto dictionary = load("<root>"
                                 "<unit><initForm>три</initForm><partOfSpeech>numeral</partOfSpeech><formsList>"
                                 "<form><value>трёх</value><caseList><case>genitive</case></caseList></form>"
                                 "</formsList></unit>"
                                 "<unit><initForm>три</initForm><partOfSpeech>noun</partOfSpeech><formsList>"
                                 "<form><value>тройка</value><caseList><case>nominative</case></caseList></form>"
                                 "</formsList></unit>"
                                 "<unit><initForm>три</initForm><partOfSpeech>numeral</partOfSpeech><formsList>"
                                 "<form><value>три</value><caseList><case>nominative</case></caseList></form>"
                                 "<form><value>трех</value><caseList><case>genitive</case></caseList></form>"
                                 "</formsList></unit>"
                                 "</root>");
    expectFinds(*dictionary, {
        {"три", "part_of_speech=numeral,case=genitive", "трёх"},
        {"три", "part_of_speech=numeral,case=nominative", "три"},
        {"три", "part_of_speech=noun,case=nominative", "тройка"},
        {"три", "part_of_speech=noun,case=genitive", nullptr},
    });
}

// A word the file lists gets a reading for each case of each form spelled
// like it; a word it does not list gets those of the endings ("-ах") it has.
TEST_F(WordFormsDictionaryTest, ReadsAWordByItsFormsOrElseByItsEnding)
{
    // The unit whose initForm starts with "-" is an ending entry. norm_form in each reading is the
    // unit's initForm, so «сябрах» reads with norm_form «-ах», and «гады» gives one reading for
    // each of its two cases.
    const auto dictionary =
        load("<root><unit><initForm>год</initForm><partOfSpeech>noun</partOfSpeech><formsList>"
             "<form><value>год</value><numeralCategory>ordinal</numeralCategory></form>"
             "<form><value>годзе</value><gender>masculine</gender><numeralCategory>ordinal</numeralCategory>"
             "<number>singular</number><caseList><case>prepositional</case></caseList></form>"
             "<form><value>гады</value><gender>masculine</gender><number>plural</number>"
             "<caseList><case>nominative</case><case>accusative</case></caseList></form>"
             "</formsList></unit>"
             "<unit><initForm>-ах</initForm><partOfSpeech>noun</partOfSpeech><formsList>"
             "<form><value>-ах</value><number>plural</number><caseList><case>prepositional</case></caseList></form>"
             "</formsList></unit></root>");
    const struct
    {
        const char* word;
        // Expected readings in the order findReadings must return them, each in WordForm text
        // syntax.
        std::vector<const char*> readings;
    } cases[] = {
        {"годзе",
         {"norm_form=год,part_of_speech=noun,gender=masculine,numeral_category=ordinal,number=singular,"
          "case=prepositional"}},
        {"гады",
         {"norm_form=год,part_of_speech=noun,gender=masculine,number=plural,case=nominative",
          "norm_form=год,part_of_speech=noun,gender=masculine,number=plural,case=accusative"}},
        {"сябрах", {"norm_form=-ах,part_of_speech=noun,number=plural,case=prepositional"}},
        // A form without a case reads nothing; an ending alone is no word.
        {"год", {}},
        {"ах", {}},
        {"сябры", {}},
    };
    for (const auto& c : cases)
    {
        std::vector<WordForm> readings;
        dictionary->findReadings(text(c.word), readings);
        // ASSERT ends the test when the counts differ, which keeps the index loop below within
        // both vectors.
        ASSERT_EQ(readings.size(), c.readings.size()) << c.word;
        for (std::size_t i = 0; i < readings.size(); ++i)
            EXPECT_TRUE(readings[i] == WordForm(env.allocator, text(c.readings[i]))) << c.word << " " << c.readings[i];
    }
}

TEST_F(WordFormsDictionaryTest, EmptyRootGivesAnEmptyDictionary)
{
    // A root without units loads without error, and every lookup then fails.
    const auto dictionary = load("<root/>");
    expectFinds(*dictionary, {{"пять", "part_of_speech=numeral,numeral_category=cardinal,case=dative", nullptr}});
}

// Every format error is reported in the resource's log and stops the
// configuration; an unknown name fails the enumeration's own lookup.
TEST_F(WordFormsDictionaryTest, FormatErrors)
{
    // A valid unit opened up to its formsList. Each case appends its own forms list or just closes
    // the unit.
    const std::string unit = "<unit><initForm>пять</initForm><partOfSpeech>numeral</partOfSpeech>";
    // failure is the assertion text that failureOf reports, or "isOk" when make succeeds. error is
    // the first error logged for the resource. The last three cases use «Numeral», «many» and an
    // empty case, and show that these load with nothing logged.
    const struct
    {
        std::string xml;
        const char* failure;
        const char* error;
    } cases[] = {
        {"<root><unit></root>", "false && \"Xml parse error.\"", "Xml parse error: Start-end tags mismatch"},
        {"", "false && \"Xml parse error.\"", "Xml parse error: No document element found"},
        {"<units/>", "false && \"Wrong xml format. There is not 'root' node in document.\"",
         "Wrong xml format. There is not 'root' node in document."},
        {"<root><item/></root>", "false && \"Wrong xml format. Root node contains not 'unit' children.\"",
         "Wrong xml format. Root node contains not 'unit' children."},
        {"<root>пять</root>", "false && \"Wrong xml format. Root node contains not 'unit' children.\"",
         "Wrong xml format. Root node contains not 'unit' children."},
        {"<root><unit><partOfSpeech>numeral</partOfSpeech><formsList/></unit></root>",
         "false && \"Wrong xml format. There is not 'initForm' node in 'unit' one.\"",
         "Wrong xml format. There is not 'initForm' node in 'unit' one."},
        {"<root><unit><initForm>пять</initForm><formsList/></unit></root>",
         "false && \"Wrong xml format. There is not 'partOfSpeech' node in 'unit' one.\"",
         "Wrong xml format. There is not 'partOfSpeech' node in 'unit' one."},
        {"<root>" + unit + "</unit></root>", "false && \"Wrong xml format. There is not 'formsListNode' node in 'unit' one.\"",
         "Wrong xml format. There is not 'formsListNode' node in 'unit' one."},
        {"<root>" + unit + "<formsList><value>пять</value></formsList></unit></root>",
         "false && \"Wrong xml format. The 'formsList' node contains not 'form' children.\"",
         "Wrong xml format. The 'formsList' node contains not 'form' children. For 'пять' unit."},
        {"<root>" + unit + "<formsList><form><case>dative</case></form></formsList></unit></root>",
         "false && \"Wrong xml format. There is not 'value' node in 'form' one.\"",
         "Wrong xml format. There is not 'value' node in 'form' one for unit 'пять'."},
        {"<root>" + unit + "<formsList><form><value>пяти</value><caseList><cases>dative</cases></caseList></form></formsList></unit></root>",
         "false && \"Wrong xml format. The 'caseList' node contains not 'case' children.\"",
         "Wrong xml format. The 'caseList' node contains not 'case' children. For 'пять' unit, 'пяти' form."},
        {"<root><unit><initForm>пять</initForm><partOfSpeech>Numeral</partOfSpeech><formsList/></unit></root>", "isOk", ""},
        {"<root>" + unit + "<formsList><form><value>пяти</value><number>many</number></form></formsList></unit></root>", "isOk", ""},
        {"<root>" + unit + "<formsList><form><value>пяти</value><caseList><case/></caseList></form></formsList></unit></root>", "isOk",
         ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].xml);
        // A separate blob name per case (kPath plus the index), so no case reads XML stored by
        // another.
        const std::string path = std::string(kPath) + std::to_string(i);
        db.blob(path, cases[i].xml);
        // Cleared so that firstErrorOf sees only the error logged for this case.
        env.listener.messages.clear();
        EXPECT_EQ(test::failureOf([&] { make<WordFormsDictionary>("WordFormsDict", {{"path", path}}); }), cases[i].failure);
        EXPECT_EQ(test::firstErrorOf(env.listener, "WordFormsDict"), cases[i].error);
    }
}

TEST_F(WordFormsDictionaryTest, MissingBlobOrPathStopsTheConfiguration)
{
    // A missing blob gives two signals: a failure that names the database and the blob, and a
    // separate error-level log entry.
    EXPECT_EQ(test::failureOf([&] { make<WordFormsDictionary>("WordFormsDict", {{"path", kPath}}); }),
              "The resource database '" + db.path() + "' has no blob 'dictionaries\\morphology\\word_forms_dict.xml'.");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "No blob resource with 'dictionaries\\morphology\\word_forms_dict.xml' name was found."));
    // Without the path parameter, failureOf reports a bare "false".
    EXPECT_EQ(test::failureOf([&] { make<WordFormsDictionary>("WordFormsDict", {}); }), "false");
}

}
