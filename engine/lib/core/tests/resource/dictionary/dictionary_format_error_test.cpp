/*
 * Checks that each malformed dictionary blob makes resource construction fail with a given
 * assertion condition and log a given error under the resource's name. Each row of a case table
 * names a Reader, which picks the resource and, for the yo dictionary, which of its three user
 * files gets the bad text, and gives the blob with both expected strings. For each row the loop
 * swaps the text stored under kBlob, clears the listener, runs build inside test::failureOf and
 * then compares the returned condition and the first error logged under kName. The empty blob
 * stored by the constructor fills every yo user file that is not under test.
 */
#include <core/resource/resource/dictionary/abbreviation_dictionary.h>
#include <core/resource/resource/dictionary/key_value_dictionary.h>
#include <core/resource/resource/dictionary/pronunciation_dictionary.h>
#include <core/resource/resource/dictionary/yo_dictionary.h>
#include <core_test/failure.h>
#include <core_test/format_error.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

// The blob of a malformed line, by the resource (and the part of it) that reads it.
enum Reader
{
    PRONUNCIATION,
    YO_WORDS,
    CONTEXT_YO_WORDS,
    NOT_YO_WORDS,
    KEY_VALUE,
    ABBREVIATIONS
};

// One table row: which reader, the text stored under kBlob, the first error expected under kName,
// and the failed-assertion text that test::failureOf is expected to return.
struct ErrorCase
{
    Reader reader;
    const char* blob;
    const char* message;
    const char* condition;
};

// All cases store their text under this one name, so the loop deletes the previous row before
// storing the next.
const char* const kBlob = "dictionaries\\test\\malformed.txt";
// Stored once with empty content; the yo dictionary gets it for each of its user files that the
// current case does not test.
const char* const kEmptyBlob = "dictionaries\\test\\empty.txt";
const char* const kName = "UserDict";

class DictionaryFormatErrorTest : public test::ResourceFixture
{
protected:
    // The empty blob must exist before any build, because a yo dictionary is always given three
    // user-file paths.
    DictionaryFormatErrorTest() { db.blob(kEmptyBlob, ""); }

    // Builds the resource over the malformed blob; the other dictionaries
    // of the yo dictionary are empty.
    void build(Reader reader)
    {
        // For YO_WORDS, userDict gets kBlob while userContextDict and userNotYoDict get
        // kEmptyBlob, so only one of the three files carries the bad text.
        const auto blobFor = [reader](Reader part) { return reader == part ? kBlob : kEmptyBlob; };
        switch (reader)
        {
        case PRONUNCIATION:
            make<PronunciationDictionary>(kName, {{"path", kBlob}});
            break;
        case KEY_VALUE:
            make<KeyValueDictionary>(kName, {{"path", kBlob}});
            break;
        case ABBREVIATIONS:
            make<AbbreviationDictionary>(kName, {{"path", kBlob}});
            break;
        case YO_WORDS:
        case CONTEXT_YO_WORDS:
        case NOT_YO_WORDS:
            // baseTable names the YoWord table that the test creates empty before the loop, and
            // all yo cases share it.
            make<YoDictionary>(kName, {{"baseTable", "YoWord"},
                                                     {"userDict", blobFor(YO_WORDS)},
                                                     {"userContextDict", blobFor(CONTEXT_YO_WORDS)},
                                                     {"userNotYoDict", blobFor(NOT_YO_WORDS)}});
            break;
        }
    }
};

// Every format error of the text and XML dictionaries: the line that is
// wrong is logged as an Error of the resource (under its name), then the
// assertion fails and the resource is not made. Good lines before the bad
// one do not save it.
TEST_F(DictionaryFormatErrorTest, MalformedLineStopsTheConfiguration)
{
    // Some blobs put a good line before the bad one (for example "что = што" before a lone "что").
    // Some messages quote only part of the line: "(на)" without its trailing spaces, the context
    // "на," alone, or the single abbreviation field "ул.".
    const ErrorCase cases[] = {
        {PRONUNCIATION, "что = што\nчто", "Dict. word pair has wrong format: 'что'.", "false && \"Dict. word pair has wrong format.\""},
        {PRONUNCIATION, "a = b = c", "Dict. word pair has wrong format: 'a = b = c'.", "false && \"Dict. word pair has wrong format.\""},
        {PRONUNCIATION, "** = б", "Wrong file format. Word can't be '**': '**'.", "false && \"Wrong file format. Word can't be '**'.\""},
        {PRONUNCIATION, "д*м = б", "Wildcards can be only at the beginning and on the end of word: 'д*м'.",
         "false && \"Wildcards can be only at the beginning and on the end of word.\""},
        {PRONUNCIATION, "его = +ево", "Stress word can't begins with stress symbol: '+ево'.",
         "false && \"Stress word can't begins with stress symbol.\""},
        {PRONUNCIATION, "его = е+во+", "Stress word has multiple stress symbols: 'е+во+'.",
         "false && \"Stress word has multiple stress symbols.\""},
        {YO_WORDS, "ёж\nеж", "Yo word doesn't contain YO letter: еж'.", "false && \"Yo word doesn't contain YO letter.\""},
        {YO_WORDS, "ёжё", "Yo word contains more than one YO letter: ёжё'.", "false && \"Yo word contains more than one YO letter.\""},
        {CONTEXT_YO_WORDS, "(на) все", "Yo word doesn't contain YO letter: все'.", "false && \"Yo word doesn't contain YO letter.\""},
        {CONTEXT_YO_WORDS, "(на всё", "Wrong format of left context: '(на всё'.", "false && \"Wrong format of left context.\""},
        {CONTEXT_YO_WORDS, "всё на)", "Wrong format of right context: 'всё на)'.", "false && \"Wrong format of right context.\""},
        {CONTEXT_YO_WORDS, "(на)  ", "Context word is empty: '(на)'.", "false && \"Context word is empty.\""},
        {NOT_YO_WORDS, "(на,) все", "Context is empty: 'на,'.", "false && \"Context is empty.\""},
        {NOT_YO_WORDS, "(на) в*се", "Wildcards can be only at the beginning and on the end of word: 'в*се'.",
         "false && \"Wildcards can be only at the beginning and on the end of word.\""},
        {KEY_VALUE, "<root><element>", "Xml parse error: Start-end tags mismatch", "false && \"Xml parse error.\""},
        {KEY_VALUE, "<other/>", "Wrong xml format. There is not 'root' node in document.",
         "false && \"Wrong xml format. There is not 'root' node in document.\""},
        {KEY_VALUE, "<root><element><key>a</key><value>1</value></element><item/></root>",
         "Wrong xml format. There are not 'element' nodes in root.", "false && \"Wrong xml format. There are not 'element' nodes in root.\""},
        {KEY_VALUE, "<root>text</root>", "Wrong xml format. There are not 'element' nodes in root.",
         "false && \"Wrong xml format. There are not 'element' nodes in root.\""},
        {KEY_VALUE, "<root><element><value>1</value></element></root>", "Wrong xml format. There is not 'key' node in 'element' one.",
         "false && \"Wrong xml format. There is not 'key' node in 'element' one.\""},
        {KEY_VALUE, "<root><element><key>a</key></element></root>", "Wrong xml format. There is not 'value' node in 'element' one.",
         "false && \"Wrong xml format. There is not 'value' node in 'element' one.\""},
        {ABBREVIATIONS, "abbreviation\tул.\tnear\tулица\t-",
         "Wrong abbreviation line: written letters first, a known context, expansion words and 'end' or '-': 'ул.'.",
         "false && \"Wrong abbreviation line.\""},
        {ABBREVIATIONS, "abbreviation\t.\tanywhere\tулица\t-",
         "Wrong abbreviation line: written letters first, a known context, expansion words and 'end' or '-': '.'.",
         "false && \"Wrong abbreviation line.\""},
        {ABBREVIATIONS, "abbreviation\tул.\tanywhere\tулица\tyes",
         "Wrong abbreviation line: written letters first, a known context, expansion words and 'end' or '-': 'ул.'.",
         "false && \"Wrong abbreviation line.\""},
        {ABBREVIATIONS, "abbreviation\tул.\tanywhere\tулица",
         "Wrong abbreviation line: a known kind of line with its fields and a case name: "
         "'abbreviation\tул.\tanywhere\tулица'.",
         "false && \"Wrong abbreviation line.\""},
        {ABBREVIATIONS, "form\tулица\tlocative\tулице",
         "Wrong abbreviation line: a known kind of line with its fields and a case name: 'form\tулица\tlocative\tулице'.",
         "false && \"Wrong abbreviation line.\""},
        {ABBREVIATIONS, "unit\tкм",
         "Wrong abbreviation line: a known kind of line with its fields and a case name: 'unit\tкм'.",
         "false && \"Wrong abbreviation line.\""},
    };
    // Created once and left empty; every yo case reads its base table from it.
    db.execute("CREATE TABLE YoWord (Original TEXT, Replacement TEXT);");
    for (const ErrorCase& c : cases)
    {
        // All cases run in one test, so each failure is tagged with the blob text that caused it.
        SCOPED_TRACE(c.blob);
        // The delete runs first so only one row exists under kBlob; blob is chained on the result
        // of execute.
        db.execute("DELETE FROM BlobResource WHERE Name = ?;", {kBlob}).blob(kBlob, c.blob);
        // Drops the messages of the previous case, so firstErrorOf sees only this build's log.
        env.listener.messages.clear();
        // failureOf runs the build and returns the text of the assertion that stopped it, which
        // must equal the row's condition.
        EXPECT_EQ(test::failureOf([&] { build(c.reader); }), c.condition);
        EXPECT_EQ(test::firstErrorOf(env.listener, kName), c.message);
    }
}

}
