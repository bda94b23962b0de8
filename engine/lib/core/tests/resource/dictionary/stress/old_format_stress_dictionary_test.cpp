/*
 * Tests a stress dictionary that looks a word up as a stem from a base table plus an ending from
 * an endings table, and returns the stem's stress. The constructor fills both tables. load builds
 * the dictionary from the two table parameters. stressOf runs one lookup and turns the result into
 * a letter index or kNotFound. isQueried searches the info log for one exact SQL statement, which
 * shows which stems a lookup tried.
 */
#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/stress/old_format_stress_dictionary.h>
#include <core_test/failure.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

// Returned by stressOf when find fails. Letter indices start at 0, and the other test file warns
// that -1 is not a letter index, so this value cannot be mistaken for a found stress.
const int kNotFound = -1;

class OldFormatStressDictionaryTest : public test::ResourceFixture
{
protected:
    OldFormatStressDictionaryTest()
    {
        // Stresses are 0-based letter indices: «книг» 2 is «и», «поле» 3 is «е». «пол» is a prefix
        // of «поле», so the longest-stem rule can be seen.
        db.stressWord("OldStressBase", "книг", 2).stressWord("OldStressBase", "пол", 1).stressWord("OldStressBase", "поле", 3);
        // Ending rows carry only their text. The logged statements check an ending with COUNT(*),
        // so only its presence matters.
        db.value("OldStressEnding", "Value", "ами").value("OldStressEnding", "Value", "а").value("OldStressEnding", "Value", "ем");
    }

    std::unique_ptr<OldFormatStressDictionary> load()
    {
        // Both parameters are read while the dictionary is made. Without endingsTable the
        // configuration fails, as MissingTableOrLeafFails shows.
        return make<OldFormatStressDictionary>("OldFormatStressDict", {{"baseTable", "OldStressBase"}, {"endingsTable", "OldStressEnding"}});
    }

    int stressOf(const OldFormatStressDictionary& dictionary, const char* word)
    {
        IndexPosition position;
        // Preset to 99, so that a failed lookup that leaves the position set is caught by the
        // isSet check below.
        position.setPosition(99);
        const bool isFound = dictionary.find(text(word), position);
        // find's return value and whether it set the position must agree for every word, found or
        // not.
        EXPECT_EQ(isFound, position.isSet()) << word;
        return isFound ? static_cast<int>(position.getPosition()) : kNotFound;
    }

    // The whole statement must match the logged text, including its quotes and trailing semicolon.
    bool isQueried(const char* statement) { return env.listener.contains(SEVERITY_INFO, std::string("DB request statement: \"") + statement + "\""); }
};

TEST_F(OldFormatStressDictionaryTest, LongestStemAndAKnownEnding)
{
    // «книгами» splits into «книг» plus «ами» and gets the stem's stress 2. «книгах» fails because
    // «ах» is not an ending row, and «кни» fails because no stem fits.
    const auto dictionary = load();
    const struct
    {
        const char* word;
        int stress;
    } cases[] = {
        {"книгами", 2},
        {"книга", 2},
        // The whole word is a stem: no ending is needed.
        {"книг", 2},
        {"поле", 3},
        {"пола", 1},
        {"книгах", kNotFound},
        {"кни", kNotFound},
        {"", kNotFound},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stressOf(*dictionary, c.word), c.stress) << c.word;
}

// «поле» is the longest stem of «полем»; «м» is no ending, and the shorter
// stem «пол» with the ending «ем» is not tried.
TEST_F(OldFormatStressDictionaryTest, ShorterStemsAreNotTriedOnceAStemIsFound)
{
    const auto dictionary = load();
    // The whole word is tried as a stem first, then «поле». Its remainder «м» fails the endings
    // count, and the lookup ends without trying «пол».
    EXPECT_EQ(stressOf(*dictionary, "полем"), kNotFound);
    EXPECT_TRUE(isQueried("SELECT Stress FROM OldStressBase WHERE Value = 'полем';"));
    EXPECT_TRUE(isQueried("SELECT Stress FROM OldStressBase WHERE Value = 'поле';"));
    EXPECT_TRUE(isQueried("SELECT COUNT(*) FROM OldStressEnding WHERE Value = 'м';"));
    EXPECT_FALSE(isQueried("SELECT Stress FROM OldStressBase WHERE Value = 'пол';"));
}

TEST_F(OldFormatStressDictionaryTest, StemStressOutsideTheWordIsIgnoredWithAWarning)
{
    // Added before load, so the row is in the table when the dictionary is made. «кота» has
    // letters 0 to 3, so stress 5 lies past its end.
    db.stressWord("OldStressBase", "кот", 5);
    const auto dictionary = load();
    EXPECT_EQ(stressOf(*dictionary, "кота"), kNotFound);
    EXPECT_TRUE(env.listener.contains(SEVERITY_WARNING, "Stress 5 of 'OldStressBase' table is not a letter index of 'кота' word."));
}

TEST_F(OldFormatStressDictionaryTest, MissingTableOrLeafFails)
{
    // A missing table is found when the dictionary is made, not at its first lookup.
    EXPECT_EQ(test::failureOf([&] {
                  make<OldFormatStressDictionary>("OldFormatStressDict", {{"baseTable", "OldStressBase"}, {"endingsTable", "NoEndings"}});
              }),
              "The resource database '" + db.path() + "' cannot be read: no such table: NoEndings.");
    // Without the endingsTable parameter, failureOf reports a bare "false".
    EXPECT_EQ(test::failureOf([&] { make<OldFormatStressDictionary>("OldFormatStressDict", {{"baseTable", "OldStressBase"}}); }), "false");
}

}
