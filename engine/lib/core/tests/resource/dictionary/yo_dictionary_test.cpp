/*
 * Tests a dictionary that restores «ё» in one word of a split word list. It uses four sources: a
 * database table of words with a letter index, a plain user blob whose entries may carry "*" at
 * either end, a context blob, and a not-yo blob. In the last two, the words in parentheses are the
 * ones allowed just before the looked-up word. load creates the table if needed, stores the three
 * blobs and builds the dictionary from the four parameters. expectFinds splits a line into words
 * and looks up the word at a given index. The tests cover priority between sources, neighbour
 * matching, bad table rows and failing calls.
 */
#include <base/string/string.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource/dictionary/yo_dictionary.h>
#include <core_test/failure.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace tts::engine;
using dictionary::WordList;

namespace {

// Blob names for the plain, context and not-yo dictionaries. Each load call stores all three
// again.
const char* const kUserDict = "dictionaries\\yo_words\\user_dict.txt";
const char* const kUserContextDict = "dictionaries\\yo_words\\user_context_dict.txt";
const char* const kUserNotYoDict = "dictionaries\\yo_words\\user_not_yo_context_dict.txt";

// One lookup: a line of words, the index of the word to look up, and the expected result.
struct FindCase
{
    const char* words;
    std::size_t index;
    const char* result;  // null: not found
};

class YoDictionaryTest : public test::ResourceFixture
{
protected:
    std::unique_ptr<YoDictionary> load(const std::string& userDict, const std::string& userContextDict, const std::string& userNotYoDict)
    {
        // IF NOT EXISTS keeps any rows added by yoWord before load, because an existing table is
        // left as it is.
        db.execute("CREATE TABLE IF NOT EXISTS YoWord (Original TEXT, Replacement TEXT);");
        db.blob(kUserDict, userDict).blob(kUserContextDict, userContextDict).blob(kUserNotYoDict, userNotYoDict);
        // All four parameters are required. FailuresOfTheLookupAndTheConfiguration shows that
        // leaving out userNotYoDict fails with "false".
        return make<YoDictionary>("YoDict", {{"baseTable", "YoWord"},
                                             {"userDict", kUserDict},
                                             {"userContextDict", kUserContextDict},
                                             {"userNotYoDict", kUserNotYoDict}});
    }

    WordList words(const char* line)
    {
        WordList list;
        text(line).split(list);
        return list;
    }

    void expectFinds(const YoDictionary& dictionary, std::initializer_list<FindCase> cases)
    {
        for (const FindCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.words) + " @ " + std::to_string(c.index));
            const WordList list = words(c.words);
            // Starts as "stale", so a failed lookup must leave the result empty.
            String result("stale", env.allocator);
            // The word is passed as an iterator into the list, which lets the dictionary see the
            // word before it for context and not-yo entries.
            ASSERT_EQ(dictionary.find(list, list.begin() + static_cast<long>(c.index), result), c.result != nullptr);
            EXPECT_STREQ(result.c_str(), c.result ? c.result : "");
        }
    }
};

TEST_F(YoDictionaryTest, TableThenNotYoThenContextThenPlainEntries)
{
    // Each row holds a word and, as text, the index of the letter that becomes «ё». For «об'ем»,
    // index 3 is the «е» after the apostrophe.
    db.yoWord("YoWord", "елка", "0").yoWord("YoWord", "мед", "1").yoWord("YoWord", "об'ем", "3");
    // "бёрег" is made up, so that a plain and a context entry give
    // different answers for one word.
    const auto dictionary = load("*ёнок\n"
                                 "ёж\n"
                                 "ёлк*\n"
                                 "# всё\n"
                                 "всё\n"
                                 "*ёмк*\n"
                                 "бёрег\n",
                                 "(на, за) всё\n"
                                 "(он) берёг\n"
                                 "(наш) нёс\n",
                                 "(все) все\n"
                                 "(наш) мед\n"
                                 "(наш) нес\n");
    // A not-yo match still counts as found, but returns the word unchanged. That is why «наш нес»
    // yields «нес» and not the context entry's «нёс».
    expectFinds(*dictionary, {
        // The table: the letter at its index becomes "ё".
        {"елка", 0, "ёлка"},
        {"об'ем", 0, "об'ём"},
        // The table comes first; a not-yo entry does not override it.
        {"наш мед", 1, "мёд"},
        // Not-yo entries win over context and plain yo entries.
        {"все все", 1, "все"},
        {"наш нес", 1, "нес"},
        // Context entries win over plain ones, and apply only in context.
        {"на все", 1, "всё"},
        {"он берег", 1, "берёг"},
        {"берег", 0, "бёрег"},
        {"он нес", 1, nullptr},
        // Plain entries of every kind.
        {"все", 0, "всё"},
        {"котенок", 0, "котёнок"},
        {"еж", 0, "ёж"},
        {"ежик", 0, nullptr},
        {"елки", 0, "ёлки"},
        {"объемкий", 0, "объёмкий"},
        {"лес", 0, nullptr},
    });
}

TEST_F(YoDictionaryTest, NotYoAndContextEntriesSeeOnlyTheGivenNeighbours)
{
    // The plain dictionary is empty, so each answer comes from a context or not-yo entry. A word
    // at index 0 has no word before it and matches neither kind.
    const auto dictionary = load("", "(на, за) всё\n", "(все) все\n(по) все\n");
    expectFinds(*dictionary, {
        {"на все", 1, "всё"},
        {"за все", 1, "всё"},
        {"все все", 1, "все"},
        {"по все", 1, "все"},
        {"все", 0, nullptr},
        {"все на", 0, nullptr},
        {"про все", 1, nullptr},
    });
}

// A row whose index is not a letter of the word is a data error: it is
// reported and the user dictionaries decide.
TEST_F(YoDictionaryTest, TableRowOutsideTheWordIsIgnoredWithAWarning)
{
    // The three rows hold an index past the end of «семя», a non-numeric index, and an index
    // followed by other text.
    db.yoWord("YoWord", "семя", "9").yoWord("YoWord", "ежи", "x").yoWord("YoWord", "мед", "1 (mëd)");
    const auto dictionary = load("ёжи\n", "", "");
    String result(env.allocator);

    WordList list = words("семя");
    // The out-of-range row makes the lookup fail and logs a warning. The empty user dictionaries
    // then have nothing to add.
    EXPECT_FALSE(dictionary->find(list, list.begin(), result));
    EXPECT_TRUE(env.listener.contains(SEVERITY_WARNING, "Yo replacement '9' is not a letter index of 'семя' word."));

    list = words("ежи");
    // A row with a non-numeric index does not stop the lookup from succeeding.
    ASSERT_TRUE(dictionary->find(list, list.begin(), result));
    EXPECT_STREQ(result.c_str(), "ёжи");

    // Only the leading digits count.
    list = words("мед");
    ASSERT_TRUE(dictionary->find(list, list.begin(), result));
    EXPECT_STREQ(result.c_str(), "мёд");
}

TEST_F(YoDictionaryTest, FailuresOfTheLookupAndTheConfiguration)
{
    db.yoWord("YoWord", "еж", "0");
    const auto dictionary = load("", "", "");
    const WordList list = words("еж");
    String result(env.allocator);
    // The end iterator breaks find's precondition, and failureOf reports the failed assertion
    // text.
    EXPECT_EQ(test::failureOf([&] { dictionary->find(list, list.end(), result); }), "wordList.end() != wordIt");

    // A missing table is found when the dictionary is made, not at its first lookup.
    EXPECT_EQ(test::failureOf([&] {
                  make<YoDictionary>("YoDict", {{"baseTable", "NoSuchTable"},
                                                {"userDict", kUserDict},
                                                {"userContextDict", kUserContextDict},
                                                {"userNotYoDict", kUserNotYoDict}});
              }),
              "The resource database '" + db.path() + "' cannot be read: no such table: NoSuchTable.");

    EXPECT_EQ(test::failureOf([&] {
                  // Without userNotYoDict, failureOf reports a bare "false".
                  make<YoDictionary>("YoDict", {{"baseTable", "YoWord"}, {"userDict", kUserDict}, {"userContextDict", kUserContextDict}});
              }),
              "false");
}

}
