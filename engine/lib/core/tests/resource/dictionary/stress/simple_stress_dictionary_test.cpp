/*
 * Tests a stress dictionary loaded from a text blob that holds one entry per line. In an entry,
 * "+" follows the stressed letter and "*" stands for any start or end of a word. load replaces the
 * blob stored under kPath and builds the dictionary from it, so one test can load several files in
 * turn. stressOf turns a lookup into a letter index or kNotFound. The tests check how file order
 * picks the matching entry, and which malformed lines stop the configuration.
 */
#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/stress/simple_stress_dictionary.h>
#include <core_test/failure.h>
#include <core_test/format_error.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

// Name of the blob that the dictionary reads. load rewrites the text stored under it.
const char* const kPath = "dictionaries\\stress_ru\\user_isolated_word_dict.txt";
// Resource name. MalformedLineStopsTheConfiguration also uses it to find the first error in the
// log.
const char* const kName = "UserIsolatedWordStressDict";
const int kNotFound = -1;

class SimpleStressDictionaryTest : public test::ResourceFixture
{
protected:
    std::unique_ptr<SimpleStressDictionary> load(const std::string& blob)
    {
        // The old row is deleted before the new blob is stored, so a second load in the same test
        // reads the new text under the same name.
        db.execute("DELETE FROM BlobResource WHERE Name = ?;", {kPath}).blob(kPath, blob);
        return make<SimpleStressDictionary>(kName, {{"path", kPath}});
    }

    int stressOf(const SimpleStressDictionary& dictionary, const char* word)
    {
        IndexPosition position;
        // Preset to 99, so that a failed find must also leave the position unset.
        position.setPosition(99);
        const bool isFound = dictionary.find(text(word), position);
        EXPECT_EQ(isFound, position.isSet()) << word;
        return isFound ? static_cast<int>(position.getPosition()) : kNotFound;
    }
};

TEST_F(SimpleStressDictionaryTest, FirstMatchingEntryWithAStressDecides)
{
    // Stress counts from where the matched text starts in the word. «поручик» matches «*ру+ч*» at
    // «ру», which starts at index 2, so «у» is 3. The «# ра+дость» line gives no answer for
    // «радость».
    const auto dictionary = load("за+мок\n"
                                 "# ра+дость\n"
                                 "*о+сть\n"
                                 "пере+*\n"
                                 "*ру+ч*\n"
                                 "молоко\n"
                                 "*о+ко\n"
                                 "ра+дость\n");
    const struct
    {
        const char* word;
        int stress;
    } cases[] = {
        {"замок", 1},
        // The suffix entry comes first in the file; its stress counts from
        // where the suffix begins.
        {"радость", 3},
        {"гадость", 3},
        {"перевод", 3},
        {"поручик", 3},
        // An entry without a stress mark has no stress to give: the next
        // matching entry answers.
        {"молоко", 3},
        {"замки", kNotFound},
        {"дом", kNotFound},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stressOf(*dictionary, c.word), c.stress) << c.word;

    // With the whole-word entry first, «радость» takes stress 1 from it. «гадость» still falls
    // through to the suffix entry.
    const auto reordered = load("ра+дость\n*о+сть\n");
    EXPECT_EQ(stressOf(*reordered, "радость"), 1);
    // «гадость» matches «*о+сть» at «ость», which starts at index 3, and the stressed «о» is the
    // first letter there, so the result is 3.
    EXPECT_EQ(stressOf(*reordered, "гадость"), 3);
}

TEST_F(SimpleStressDictionaryTest, MalformedLineStopsTheConfiguration)
{
    const struct
    {
        const char* line;
        const char* error;
        const char* failure;
    } cases[] = {
        {"+молоко", "Stress word can't begins with stress symbol: '+молоко'.", "false && \"Stress word can't begins with stress symbol.\""},
        {"мо+ло+ко", "Stress word has multiple stress symbols: 'мо+ло+ко'.", "false && \"Stress word has multiple stress symbols.\""},
        {"з*+мок", "Wildcards can be only at the beginning and on the end of word: 'з*мок'.",
         "false && \"Wildcards can be only at the beginning and on the end of word.\""},
        {"*+ость", "Stress symbol doesn't follow a letter: '*+ость'.", "false && \"Stress symbol doesn't follow a letter.\""},
    };
    for (const auto& c : cases)
    {
        // Each malformed line follows a valid «за+мок» line, so loading fails partway through a
        // file, not only on its first line.
        SCOPED_TRACE(c.line);
        // Cleared for each case, so firstErrorOf sees this line's error and not one logged by an
        // earlier case.
        env.listener.messages.clear();
        // The logged text for «з*+мок» shows the line without its «+». The failure is the
        // assertion text, while the error is the fuller log message that quotes the line.
        EXPECT_EQ(test::failureOf([&] { load(std::string("за+мок\n") + c.line + "\n"); }), c.failure);
        EXPECT_EQ(test::firstErrorOf(env.listener, kName), c.error);
    }
    // Without the path parameter, failureOf reports a bare "false".
    EXPECT_EQ(test::failureOf([&] { make<SimpleStressDictionary>(kName, {}); }), "false");
}

}
