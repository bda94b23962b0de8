#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/stress/simple_stress_db_dictionary.h>
#include <core_test/failure.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

const int kNotFound = -1;

class SimpleStressDbDictionaryTest : public test::ResourceFixture
{
protected:
    int stressOf(const SimpleStressDbDictionary& dictionary, const char* word)
    {
        IndexPosition position;
        position.setPosition(99);
        const bool isFound = dictionary.find(text(word), position);
        EXPECT_EQ(isFound, position.isSet()) << word;
        return isFound ? static_cast<int>(position.getPosition()) : kNotFound;
    }
};

TEST_F(SimpleStressDbDictionaryTest, LooksUpWholeWordsInItsTable)
{
    db.stressWord("BrenzikStressWord", "замок", 3).stressWord("BrenzikStressWord", "замки", 4);
    db.stressWord("BNCorpusStressWord", "замак", 1).stressWord("BNCorpusStressWord", "з'ява", 2);
    const auto russian = make<SimpleStressDbDictionary>("BaseStressDict", {{"table", "BrenzikStressWord"}});
    const auto belarusian = make<SimpleStressDbDictionary>("BaseStressDict", {{"table", "BNCorpusStressWord"}});

    EXPECT_EQ(stressOf(*russian, "замок"), 3);
    EXPECT_EQ(stressOf(*russian, "замки"), 4);
    EXPECT_EQ(stressOf(*russian, "замак"), kNotFound);
    EXPECT_EQ(stressOf(*russian, "замо"), kNotFound);
    EXPECT_EQ(stressOf(*belarusian, "замак"), 1);
    // The apostrophe is doubled in the statement as logged and is bound as
    // a value, never read as SQL.
    EXPECT_EQ(stressOf(*belarusian, "з'ява"), 2);
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "DB request statement: \"SELECT Stress FROM BNCorpusStressWord WHERE Value = 'з''ява';\""));
    EXPECT_EQ(stressOf(*belarusian, "x' OR 'a'='a"), kNotFound);
}

// A stress that is not a letter of the word is a data error of the table:
// the word counts as unknown, so that stress placement applies its rules.
TEST_F(SimpleStressDbDictionaryTest, StressOutsideTheWordIsIgnoredWithAWarning)
{
    db.stressWord("BrenzikStressWord", "кот", -1).stressWord("BrenzikStressWord", "дом", 3).stressWord("BrenzikStressWord", "сом", 2);
    const auto dictionary = make<SimpleStressDbDictionary>("BaseStressDict", {{"table", "BrenzikStressWord"}});
    EXPECT_EQ(stressOf(*dictionary, "кот"), kNotFound);
    EXPECT_EQ(stressOf(*dictionary, "дом"), kNotFound);
    EXPECT_EQ(stressOf(*dictionary, "сом"), 2);
    EXPECT_TRUE(env.listener.contains(SEVERITY_WARNING, "Stress -1 of 'BrenzikStressWord' table is not a letter index of 'кот' word."));
    EXPECT_TRUE(env.listener.contains(SEVERITY_WARNING, "Stress 3 of 'BrenzikStressWord' table is not a letter index of 'дом' word."));
}

TEST_F(SimpleStressDbDictionaryTest, MissingTableOrLeafFails)
{
    // A missing table is found when the dictionary is made, not at its first lookup.
    EXPECT_EQ(test::failureOf([&] { make<SimpleStressDbDictionary>("BaseStressDict", {{"table", "BrenzikStressWord"}}); }),
              "The resource database '" + db.path() + "' cannot be read: no such table: BrenzikStressWord.");
    EXPECT_EQ(test::failureOf([&] { make<SimpleStressDbDictionary>("BaseStressDict", {}); }), "false");
}

}
