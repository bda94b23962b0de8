/*
 * Checks PronunciationDictionary::find, which rewrites a word by the first entry in file order
 * that fits it and reports the stress that entry marks. Entries read "word = replacement", spaces
 * around "=" optional. A "*" before or after the word makes a suffix, prefix or inner pattern, a
 * "+" in the replacement marks stress, and "#" lines are skipped. The tests cover single rewrites,
 * a NUL inside a pattern, order between whole words and patterns, and a catch-all "*" entry.
 */
#include <base/string/string.h>
#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/pronunciation_dictionary.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

const char* const kPath = "dictionaries\\pronunciation\\pronunciation_dict.txt";

class PronunciationDictionaryTest : public test::ResourceFixture
{
protected:
    // Stores the blob under kPath and builds from it; a test that loads twice must delete the old
    // row first.
    std::unique_ptr<PronunciationDictionary> load(const std::string& blob)
    {
        db.blob(kPath, blob);
        return make<PronunciationDictionary>("PronunciationDict", {{"path", kPath}});
    }
};

struct FindCase
{
    const char* word;
    const char* text;  // null: not found
    // Expected stress; a default IndexPosition means no stress was marked.
    IndexPosition stress;
};

TEST_F(PronunciationDictionaryTest, FindRewritesTheMatchedLetters)
{
    const auto dictionary = load("что = што\n"
                                 "его=ево+\n"
                                 "  # comment\n"
                                 "*ого = ово\n"
                                 "сч* = щ\n"
                                 "*тс* = ц\n"
                                 "*ему = ему+\n");
    // "*ого" rewrites only the ending of "красного", "сч*" only the start of "счастье", and "*тс*"
    // the middle of "детство". "ево+" puts stress on index 2. In "синему" the suffix "ему" starts
    // at index 3 and "+" follows index 2 of "ему+", giving 3 + 2 = 5.
    const FindCase cases[] = {
        {"что", "што", IndexPosition()},
        {"его", "ево", IndexPosition(2)},
        {"красного", "красново", IndexPosition()},
        // A suffix entry changes only the end, though "ого" starts the word too.
        {"огого", "огово", IndexPosition()},
        {"счастье", "щастье", IndexPosition()},
        {"детство", "децтво", IndexPosition()},
        // The stress counts from where the matched letters began.
        {"синему", "синему", IndexPosition(5)},
        {"кот", nullptr, IndexPosition()},
        {"", nullptr, IndexPosition()},
    };
    for (const FindCase& c : cases)
    {
        SCOPED_TRACE(c.word);
        // "stale" and 9 are preset so a miss is seen to empty the result and reset the stress.
        String result("stale", env.allocator);
        IndexPosition stress(9);
        ASSERT_EQ(dictionary->find(text(c.word), result, stress), c.text != nullptr);
        EXPECT_STREQ(result.c_str(), c.text ? c.text : "");
        EXPECT_EQ(stress, c.stress);
    }
}

// A NUL in a pattern is one of its letters: the pattern fits only a word
// that has it, where it once fitted every word and rewrote letters past the
// word's end.
TEST_F(PronunciationDictionaryTest, APatternWithANulFitsOnlyWordsWithIt)
{
    // The explicit length keeps the embedded NUL: 1 byte "*", 1 NUL, 6 for "лнц", 1 "*", 3 for " =
    // ", 4 for "нц" and 1 newline make 17.
    const auto dictionary = load(std::string("*\0лнц* = нц\n", 17));
    String result(env.allocator);
    IndexPosition stress;
    EXPECT_FALSE(dictionary->find(text("солнце"), result, stress));
    // 4 bytes "со", 1 NUL and 8 bytes "лнце" make 13; the pattern's letters, NUL included, become
    // "нц", leaving "сонце".
    ASSERT_TRUE(dictionary->find(String("со\0лнце", 13, env.allocator), result, stress));
    EXPECT_STREQ(result.c_str(), "сонце");
}

// Whole words and patterns compete by file order alone.
TEST_F(PronunciationDictionaryTest, FirstEntryInFileOrderWins)
{
    String result(env.allocator);
    IndexPosition stress;

    // "*о" comes first and "что" ends in "о", so the pattern wins and gives "чта" instead of
    // "што".
    const auto patternFirst = load("*о = а\nчто = што\n");
    ASSERT_TRUE(patternFirst->find(text("что"), result, stress));
    EXPECT_STREQ(result.c_str(), "чта");

    // Clears the stored blob so the second load can store its file under the same name.
    db.execute("DELETE FROM BlobResource;");
    const auto wordFirst = load("что = што\n*о = а\n");
    ASSERT_TRUE(wordFirst->find(text("что"), result, stress));
    EXPECT_STREQ(result.c_str(), "што");
    // "кто" has no whole-word entry, so it falls through to the "*о" pattern.
    ASSERT_TRUE(wordFirst->find(text("кто"), result, stress));
    EXPECT_STREQ(result.c_str(), "кта");
}

TEST_F(PronunciationDictionaryTest, AnyWordEntryHidesTheEntriesAfterIt)
{
    // "* = сло+во" fits every word, so "что" after it gets "слово" with stress 2, while "его",
    // listed before it, keeps its own rewrite.
    const auto dictionary = load("его = ево+\n* = сло+во\nчто = што\n");
    String result(env.allocator);
    IndexPosition stress;
    ASSERT_TRUE(dictionary->find(text("что"), result, stress));
    EXPECT_STREQ(result.c_str(), "слово");
    EXPECT_EQ(stress, IndexPosition(2));
    ASSERT_TRUE(dictionary->find(text("его"), result, stress));
    EXPECT_STREQ(result.c_str(), "ево");
}

}
