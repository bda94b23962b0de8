/*
 * Checks SimpleDictionary, a set of lines read from a blob: contains wants an exact trimmed line,
 * and findSuffix returns the letter index where the first entry in file order that ends the word
 * begins. It also checks the failure text for a missing blob and for a missing path parameter.
 * Finally it builds one through the run-time registered for RT_SIMPLE_DICTIONARY and finds it
 * again through the resource registry.
 */
#include <base/string/string.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core_test/failure.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

const char* const kPath = "dictionaries\\ag_words\\right_join_dict.txt";

class SimpleDictionaryTest : public test::ResourceFixture
{
protected:
    std::unique_ptr<SimpleDictionary> load(const std::string& blob)
    {
        db.blob(kPath, blob);
        return make<SimpleDictionary>("AGRightJoinDict", {{"path", kPath}});
    }
};

TEST_F(SimpleDictionaryTest, KeepsTrimmedLinesAndSkipsCommentsAndBlanks)
{
    // Lines end in CRLF, LF or a lone CR, and the last has no newline and repeats "дом". "кот #
    // not a comment" stays whole, because only a line that starts with "#" after trimming is a
    // comment.
    const auto dictionary = load("\xEF\xBB\xBF"
                                 "  дом  \r\n"
                                 "# comment\n"
                                 "   \t \n"
                                 "\n"
                                 "кот # not a comment\r"
                                 "по мне\n"
                                 "  #indented comment\n"
                                 "дом");
    const struct
    {
        const char* word;
        bool isContained;
    } cases[] = {
        {"дом", true},
        {"  дом  ", false},
        {"кот # not a comment", true},
        {"кот", false},
        {"по мне", true},
        {"# comment", false},
        {"#indented comment", false},
        {"", false},
        {"до", false},
        {"дома", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(dictionary->contains(text(c.word)), c.isContained);
    }
}

TEST_F(SimpleDictionaryTest, FindSuffixTakesTheFirstEntryInFileOrder)
{
    // Entries are tried in file order, not by length. findSuffix counts letters: "ость" starts at
    // 3 in "радость", "сть" at 2 in "весть", "ь" at 3 in "конь". A word with no entry gives its
    // own length, 3 for "дом" and 0 for "".
    const auto dictionary = load("ость\nсть\nь\nрадость\n");
    const struct
    {
        const char* word;
        std::size_t position;
    } cases[] = {
        {"радость", 3},  // "ость" is listed before the shorter "сть" and the whole word
        {"весть", 2},
        {"конь", 3},
        {"ость", 0},
        {"дом", 3},  // no entry: the end of the word
        {"", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(dictionary->findSuffix(text(c.word)), c.position);
    }
}

TEST_F(SimpleDictionaryTest, ShorterEntryListedFirstWins)
{
    const auto dictionary = load("сть\nость\n");
    // "сть" is listed first, so "радость" splits at 4 even though "ость" would start at 3.
    EXPECT_EQ(dictionary->findSuffix(text("радость")), 4u);
}

TEST_F(SimpleDictionaryTest, MissingBlobOrPathFailsConstruction)
{
    // The failure names the database file through db.path() and the missing blob.
    EXPECT_EQ(test::failureOf([&] { make<SimpleDictionary>("Dict", {{"path", "dictionaries\\missing.txt"}}); }),
              "The resource database '" + db.path() + "' has no blob 'dictionaries\\missing.txt'.");
    // With no path parameter the failed condition is just "false".
    EXPECT_EQ(test::failureOf([&] { make<SimpleDictionary>("Dict", {}); }), "false");
}

TEST_F(SimpleDictionaryTest, RunTimeCreatesItUnderItsType)
{
    db.blob(kPath, "дом\n");
    // Local to the test body, so the run-time outlives the resource only because resources.clear()
    // runs first.
    SimpleDictionaryRunTime runTime(env.allocator);
    // create takes the name, the registry, the fixture's file system and the parameters; a null
    // result stops the test at ASSERT_TRUE.
    const auto created = resource::getRunTime(RT_SIMPLE_DICTIONARY)->create("AGRightJoinDict", resources, fileSystem(),
                                                                            parametersOf({{"path", kPath}}));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->type(), RT_SIMPLE_DICTIONARY);
    EXPECT_STREQ(created->name().c_str(), "AGRightJoinDict");
    // Registering it lets get<SimpleDictionary> find it by name and class.
    resources.add(created);
    EXPECT_TRUE(resources.get<SimpleDictionary>("AGRightJoinDict")->contains(text("дом")));
    // The resource goes back to the run-time's allocator before the run-time goes.
    resources.clear();
}

}
