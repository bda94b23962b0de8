/*
 * Tests the dictionary and morphology lookups that RootFileSystem runs against the resource
 * database. These are findStress, findYoReplacement, findReplacement, containsValue,
 * containsPrefix and findWordForms. The fixture loads kTables into a TestDatabase and opens a
 * RootFileSystem on it. Each statement the engine runs is logged at info severity, so statements()
 * lists them to check their SQL, quoting and order. findWordForms reads a stem's comma-separated
 * paradigm ids from Lemma, each paradigm's bracketed rules from Paradigm, and the Form row of each
 * matching rule. It fills WordFormRecords from those rows; malformed rules or forms log an error
 * and fail.
 */
#include <base/file/root_file_system.h>
#include <base_test/engine_environment.h>
#include <base_test/failure_text.h>
#include <base_test/test_database.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// Dictionary and morphology tables as the resource database holds them.
const char* const kTables = R"sql(
CREATE TABLE BrenzikStressWord (Value TEXT, Stress INTEGER);
INSERT INTO BrenzikStressWord VALUES ('молоко', 5), ('д''артаньян', 7), ('замок', 1), ('замок', 3);
CREATE TABLE YoWord (Original TEXT, Replacement);
INSERT INTO YoWord VALUES ('еж', 0), ('елка', '0'), ('о''кей', '12ab');
CREATE TABLE Abbreviation (Original TEXT, Replacement TEXT);
INSERT INTO Abbreviation VALUES ('т.д.', 'так далее');
CREATE TABLE OldStressEnding (Value TEXT);
INSERT INTO OldStressEnding VALUES ('ами'), ('ами'), ('''s');
CREATE TABLE Prefix (value TEXT);
INSERT INTO Prefix VALUES ('не');
CREATE TABLE Changable_Prefix2 (value TEXT);
INSERT INTO Changable_Prefix2 VALUES ('по');

CREATE TABLE Lemma (value TEXT, paradigms TEXT);
INSERT INTO Lemma VALUES ('кот', '1,2'), ('#', '3'), ('сирота', '404'), ('безправил', ''),
    ('плох', '9'), ('пропавш', '8'), ('безчасти', '7');
CREATE TABLE Paradigm (paradigm_id INTEGER, rules TEXT);
INSERT INTO Paradigm VALUES (1, '[,10,],[а,11,],[ы,12,не]'), (2, '[ик,13,],[а,14,]'), (3, '[он,15,]'),
    (9, '[ой,30],[ая,31,]'), (8, '[ий,99,]'), (7, '[,40,]');
CREATE TABLE Form (form_id INTEGER, part_of_speech TEXT, the_case TEXT, gender TEXT, animacy TEXT, number TEXT,
    aspect TEXT, transitivity TEXT, voice TEXT, tense TEXT, is_imperative INTEGER, person TEXT,
    is_not_variable INTEGER, comparision_degree TEXT, proper_name TEXT, is_qualitative INTEGER, adverb_type TEXT,
    is_short INTEGER, numeral_category TEXT, is_verb_infinitive INTEGER, pronoun_category_by_part_of_speech TEXT);
INSERT INTO Form VALUES (10, 'form10', 'nominative', 'masculine', 'animated', 'singular', 'perfective', 'transitive',
    'active', 'past', 1, 'first', 0, 'comparative', 'name', 2, 'interrogative', 1, 'cardinal', NULL, 'noun');
INSERT INTO Form (form_id, part_of_speech, is_not_variable, is_qualitative, is_verb_infinitive) VALUES
    (11, 'form11', 1, 1, 1), (12, 'form12', 0, 0, 0), (13, 'form13', 0, 0, 0), (14, 'form14', 0, 0, 0),
    (15, 'form15', 0, 0, 0), (40, NULL, 0, 0, 0);
)sql";

class RootFileSystemLookupTest : public ::testing::Test
{
protected:
    // Runs the whole script, with all its statements, in one call.
    RootFileSystemLookupTest() { database.execute(kTables); }

    String text(const char* value) { return String(value, env.allocator); }

    // In this fixture the only info messages are the logged statements, in the order they ran.
    std::vector<std::string> statements() const
    {
        std::vector<std::string> out;
        for (const test::LoggedMessage& m : env.listener.messages)
            if (m.severity == SEVERITY_INFO)
                out.push_back(m.text);
        return out;
    }

    // The forms found, each as its part of speech (which names the Form row
    // in this fixture) and its normal form.
    std::vector<std::string> wordForms(const char* stem, const char* ending, const char* prefix, bool& isFound)
    {
        // Starts with one record, so the empty expected lists show that findWordForms clears its
        // output first.
        std::vector<WordFormRecord> forms(1, WordFormRecord(env.allocator));
        isFound = root.findWordForms(text(stem), text(ending), text(prefix), forms);
        std::vector<std::string> out;
        for (const WordFormRecord& form : forms)
            out.push_back(std::string(form.partOfSpeech.c_str()) + "@" + form.normForm.c_str());
        return out;
    }

    test::EngineEnvironment env;
    test::TestDatabase database;
    // root is built from database, so it must be declared after it.
    RootFileSystem root{env.allocator, database.construction(env.allocator)};
};

TEST_F(RootFileSystemLookupTest, FindStressReadsTheFirstRow)
{
    const struct
    {
        const char* word;
        bool isFound;
        int position;
    } cases[] = {
        {"молоко", true, 5},
        {"д'артаньян", true, 7},
        {"замок", true, 1},
        {"молок", false, -1},
        {"", false, -1},
    };
    for (const auto& c : cases)
    {
        // Starting from 42 shows that a miss writes -1.
        int position = 42;
        EXPECT_EQ(root.findStress(text("BrenzikStressWord"), text(c.word), position), c.isFound) << c.word;
        EXPECT_EQ(position, c.position) << c.word;
    }
    // Entry 1 is the lookup for "д'артаньян": its apostrophe is doubled inside the quoted literal.
    EXPECT_EQ(statements()[1], "DB request statement: \"SELECT Stress FROM BrenzikStressWord WHERE Value = 'д''артаньян';\"");
}

TEST_F(RootFileSystemLookupTest, ReplacementsAreReadAsText)
{
    const struct
    {
        const char* table;
        const char* key;
        bool isFound;
        const char* replacement;
    } cases[] = {
        {"YoWord", "еж", true, "0"},
        {"YoWord", "елка", true, "0"},
        {"YoWord", "о'кей", true, "12ab"},
        {"YoWord", "ель", false, ""},
        {"Abbreviation", "т.д.", true, "так далее"},
        {"Abbreviation", "т.п.", false, ""},
    };
    for (const auto& c : cases)
    {
        // Both start as "old", so a miss is seen to clear them to "".
        String yo = text("old");
        String replacement = text("old");
        EXPECT_EQ(root.findYoReplacement(text(c.table), text(c.key), yo), c.isFound) << c.key;
        EXPECT_EQ(yo, c.replacement) << c.key;
        EXPECT_EQ(root.findReplacement(text(c.table), text(c.key), replacement), c.isFound) << c.key;
        EXPECT_EQ(replacement, c.replacement) << c.key;
    }
    // Each case runs two lookups, so entry 4 is the first lookup of the third case, "о'кей".
    EXPECT_EQ(statements()[4], "DB request statement: \"SELECT Replacement FROM YoWord WHERE Original = 'о''кей';\"");
}

TEST_F(RootFileSystemLookupTest, ContainsCountsMatchingRows)
{
    // "ами" appears in two rows; any count above zero means true.
    EXPECT_TRUE(root.containsValue(text("OldStressEnding"), text("ами")));
    EXPECT_TRUE(root.containsValue(text("OldStressEnding"), text("'s")));
    EXPECT_FALSE(root.containsValue(text("OldStressEnding"), text("ам")));
    EXPECT_TRUE(root.containsPrefix(text("Prefix"), text("не")));
    EXPECT_FALSE(root.containsPrefix(text("Prefix"), text("по")));
    EXPECT_TRUE(root.containsPrefix(text("Changable_Prefix2"), text("по")));
    // The empty stem is never a prefix and costs no query.
    EXPECT_FALSE(root.containsPrefix(text("Prefix"), text("")));
    // Seven calls produce six statements because the empty-stem call ran none. containsPrefix
    // queries the lowercase column "value", while containsValue queries "Value".
    EXPECT_EQ(statements(), (std::vector<std::string>{
                                "DB request statement: \"SELECT COUNT(*) FROM OldStressEnding WHERE Value = 'ами';\"",
                                "DB request statement: \"SELECT COUNT(*) FROM OldStressEnding WHERE Value = '''s';\"",
                                "DB request statement: \"SELECT COUNT(*) FROM OldStressEnding WHERE Value = 'ам';\"",
                                "DB request statement: \"SELECT COUNT(*) FROM Prefix WHERE value = 'не';\"",
                                "DB request statement: \"SELECT COUNT(*) FROM Prefix WHERE value = 'по';\"",
                                "DB request statement: \"SELECT COUNT(*) FROM Changable_Prefix2 WHERE value = 'по';\"",
                            }));
}

TEST_F(RootFileSystemLookupTest, WordFormsFollowParadigmRules)
{
    using Forms = std::vector<std::string>;
    // Each rule is a bracketed triple [ending,form_id,prefix], and a form is found only when both
    // the ending and the prefix match exactly. For "кот" with ending "а", Lemma gives paradigms 1
    // and 2. Rule [а,11,] of paradigm 1 yields form 11 with normal form "кот". Rule [а,14,] of
    // paradigm 2 yields form 14 with normal form "котик", the stem plus that paradigm's first
    // ending "ик". A missing lemma, a missing paradigm (404) or an empty paradigm list finds
    // nothing and does not fail.
    const struct
    {
        const char* stem;
        const char* ending;
        const char* prefix;
        Forms forms;
    } cases[] = {
        {"кот", "", "", {"form10@кот"}},
        // Every paradigm of the stem in order; the normal form comes from each paradigm's first rule.
        {"кот", "а", "", {"form11@кот", "form14@котик"}},
        {"кот", "ы", "не", {"form12@кот"}},
        {"кот", "ы", "", {}},
        {"кот", "", "не", {}},
        // The empty stem is the row "#".
        {"", "он", "", {"form15@он"}},
        {"кит", "", "", {}},
        {"сирота", "", "", {}},
        {"безправил", "", "", {}},
    };
    for (const auto& c : cases)
    {
        bool isFound = false;
        EXPECT_EQ(wordForms(c.stem, c.ending, c.prefix, isFound), c.forms) << c.stem << "+" << c.ending;
        EXPECT_EQ(isFound, !c.forms.empty()) << c.stem << "+" << c.ending;
    }
}

TEST_F(RootFileSystemLookupTest, WordFormStatementsAreLoggedInOrder)
{
    std::vector<WordFormRecord> forms;
    root.findWordForms(text("кот"), text(""), text(""), forms);
    // A matching rule's Form row is read before the next paradigm is read. Paradigm 2 has no rule
    // with an empty ending, so it costs only its rules query.
    EXPECT_EQ(statements(), (std::vector<std::string>{
                                "DB request statement: \"SELECT paradigms FROM Lemma WHERE value = 'кот';\"",
                                "DB request statement: \"SELECT rules FROM Paradigm WHERE paradigm_id = 1;\"",
                                "DB request statement: \"SELECT part_of_speech, the_case, gender, animacy, number, "
                                "aspect, transitivity, voice, tense, is_imperative, person, is_not_variable, "
                                "comparision_degree, proper_name, is_qualitative, adverb_type, is_short, "
                                "numeral_category, is_verb_infinitive, pronoun_category_by_part_of_speech "
                                "FROM Form WHERE form_id = 10;\"",
                                "DB request statement: \"SELECT rules FROM Paradigm WHERE paradigm_id = 2;\"",
                            }));
}

TEST_F(RootFileSystemLookupTest, WordFormColumnsGoToTheirFields)
{
    std::vector<WordFormRecord> forms;
    ASSERT_TRUE(root.findWordForms(text("кот"), text(""), text(""), forms));
    ASSERT_EQ(forms.size(), 1u);
    const WordFormRecord& full = forms[0];
    EXPECT_EQ(full.partOfSpeech, "form10");
    EXPECT_EQ(full.theCase, "nominative");
    EXPECT_EQ(full.gender, "masculine");
    EXPECT_EQ(full.animacy, "animated");
    EXPECT_EQ(full.number, "singular");
    EXPECT_EQ(full.aspect, "perfective");
    EXPECT_EQ(full.transitivity, "transitive");
    EXPECT_EQ(full.voice, "active");
    EXPECT_EQ(full.tense, "past");
    EXPECT_EQ(full.person, "first");
    EXPECT_EQ(full.comparisionDegree, "comparative");
    EXPECT_EQ(full.properName, "name");
    EXPECT_EQ(full.adverbType, "interrogative");
    EXPECT_EQ(full.numeralCategory, "cardinal");
    EXPECT_EQ(full.pronounCategoryByPartOfSpeech, "noun");
    // Only the value 1 sets a flag.
    EXPECT_TRUE(full.isImperative);
    EXPECT_FALSE(full.isNotVariable);
    // is_qualitative is 2 in this row, so the flag stays false.
    EXPECT_FALSE(full.isQualitative);
    EXPECT_TRUE(full.isShort);
    // A NULL value leaves the flag false as well.
    EXPECT_FALSE(full.isVerbInfinitive);

    // The output is cleared and refilled; the first record for ending "а" comes from paradigm 1,
    // form 11.
    ASSERT_TRUE(root.findWordForms(text("кот"), text("а"), text(""), forms));
    const WordFormRecord& sparse = forms[0];
    EXPECT_EQ(sparse.partOfSpeech, "form11");
    // NULL text columns come back as empty strings.
    EXPECT_EQ(sparse.theCase, "");
    EXPECT_EQ(sparse.pronounCategoryByPartOfSpeech, "");
    EXPECT_FALSE(sparse.isImperative);
    EXPECT_TRUE(sparse.isNotVariable);
    EXPECT_TRUE(sparse.isQualitative);
    EXPECT_FALSE(sparse.isShort);
    EXPECT_TRUE(sparse.isVerbInfinitive);
}

TEST_F(RootFileSystemLookupTest, InvalidMorphologyDataFails)
{
    const struct
    {
        const char* stem;
        const char* ending;
        const char* failure;
        const char* message;
    } cases[] = {
        {"плох", "ой", "false && \"Morphology DB has invalid data: rule string doesn't contains 3 parameters.\"",
         "Morphology DB has invalid data: rule string doesn't contains 3 parameters. "
         "table: Paradigm; paradigm_id = 9; rule string = 'ой,30'."},
        {"пропавш", "ий", "false && \"Morphology DB has invalid data: form is absent.\"",
         "Morphology DB has invalid data: form with id = 99 is absent."},
        {"безчасти", "", "false && \"Morphology DB has invalid data: form doesn't contains part of speech info.\"",
         "Morphology DB has invalid data: form doesn't contains part of speech info. Table: Form; form_id = 40'."},
    };
    for (const auto& c : cases)
    {
        std::vector<WordFormRecord> forms;
        EXPECT_EQ(test::failureText([&] { root.findWordForms(text(c.stem), text(c.ending), text(""), forms); }), c.failure) << c.stem;
        EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, c.message)) << c.stem;
    }
}

TEST_F(RootFileSystemLookupTest, StatementIsFinalisedWhenReadingItsRowFails)
{
    // The Form row without a part of speech fails while its statement is on
    // that row; the test's connection can still write afterwards.
    std::vector<WordFormRecord> forms;
    EXPECT_NE(test::failureText([&] { root.findWordForms(text("безчасти"), text(""), text(""), forms); }), "");
    EXPECT_EQ(database.execute("INSERT INTO Prefix VALUES ('пере');"), SQLITE_OK);
}

}
