/*
 * Fills the fixture's registry with the Russian or the Belarusian stress dictionaries and checks
 * the two aggregators that chain them. IsolatedStressWordDictionaryAggregator looks a single word
 * up in the user, old-format and base members it was given, in that order, and the first hit wins.
 * FullStressDictionaryAggregator asks the context dictionary with the word's neighbours first and
 * then the isolated aggregator. Members are bound by registered name, so the dictionaries must be
 * added before an aggregator is made. A name that is missing or bound to the wrong class fails
 * construction.
 */
#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource/dictionary/stress/aggregator/full_stress_aggregator.h>
#include <core/resource/resource/dictionary/stress/aggregator/isolated_stress_aggregator.h>
#include <core/resource/resource/dictionary/stress/context_stress_dictionary.h>
#include <core/resource/resource/dictionary/stress/old_format_stress_dictionary.h>
#include <core/resource/resource/dictionary/stress/simple_stress_db_dictionary.h>
#include <core/resource/resource/dictionary/stress/simple_stress_dictionary.h>
#include <core_test/failure.h>
#include <core_test/resource_fixture.h>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;
using dictionary::WordList;

namespace {

const char* const kUserDict = "dictionaries\\stress_ru\\user_isolated_word_dict.txt";
const char* const kContextDict = "dictionaries\\stress_ru\\user_context_dict.txt";
const char* const kBelarusianUserDict = "dictionaries\\stress_be\\user_isolated_word_dict.txt";
// Returned by both stressOf helpers on a miss; a real stress index is never negative.
const int kNotFound = -1;

// The stress dictionaries of a configuration, registered under their
// configured names; the Russian ones each know «замок» differently.
class StressAggregatorsTest : public test::ResourceFixture
{
protected:
    // Each member stresses "замок" differently: user 1, context 3 after "на", base 4, and old
    // format 0 from the stem "замо" with the ending "к". The number returned shows which member
    // answered.
    void addRussianDictionaries()
    {
        db.blob(kUserDict, "за+мок\n").blob(kContextDict, "(на) замо+к\n");
        // "книгами" is also in the old format as stem "книг" at 2 with ending "ами", while
        // "молоко" exists only in the base table.
        db.stressWord("BrenzikStressWord", "замок", 4).stressWord("BrenzikStressWord", "книгами", 4).stressWord("BrenzikStressWord", "молоко", 5);
        db.stressWord("OldStressBase", "замо", 0).stressWord("OldStressBase", "книг", 2);
        db.value("OldStressEnding", "Value", "ами").value("OldStressEnding", "Value", "к");
        add<SimpleStressDbDictionary>("BaseStressDict", {{"table", "BrenzikStressWord"}});
        add<OldFormatStressDictionary>("OldFormatStressDict", {{"baseTable", "OldStressBase"}, {"endingsTable", "OldStressEnding"}});
        add<SimpleStressDictionary>("UserIsolatedWordStressDict", {{"path", kUserDict}});
        add<ContextStressDictionary>("ContextStressDict", {{"path", kContextDict}});
    }

    void addBelarusianDictionaries()
    {
        // The user file stresses "замак" at 1 and the base table at 3.
        db.blob(kBelarusianUserDict, "за+мак\n");
        db.stressWord("BNCorpusStressWord", "замак", 3).stressWord("BNCorpusStressWord", "малако", 5);
        add<SimpleStressDbDictionary>("BaseStressDict", {{"table", "BNCorpusStressWord"}});
        add<SimpleStressDictionary>("UserIsolatedWordStressDict", {{"path", kBelarusianUserDict}});
    }

    // Makes the resource and hands it to the registry as a shared pointer, so aggregators made
    // later can look it up by name.
    template <typename T>
    void add(const char* name, test::ResourceLeaves leaves)
    {
        resources.add(boost::shared_ptr<ResourceBase>(make<T>(name, leaves).release()));
    }

    std::unique_ptr<IsolatedStressWordDictionaryAggregator> isolated(test::ResourceLeaves leaves)
    {
        return make<IsolatedStressWordDictionaryAggregator>("IsolatedStressDictAggregator", leaves);
    }

    // The position is preset to 99; the check that isFound equals isSet shows a miss leaves the
    // position unset.
    int stressOf(const IsolatedStressWordDictionaryAggregator& aggregator, const char* word)
    {
        IndexPosition position;
        position.setPosition(99);
        const bool isFound = aggregator.find(text(word), position);
        EXPECT_EQ(isFound, position.isSet()) << word;
        return isFound ? static_cast<int>(position.getPosition()) : kNotFound;
    }

    // index picks the word in the split list; list.end() is rejected by an assertion, as the last
    // check of the Full test shows.
    int stressOf(const FullStressDictionaryAggregator& aggregator, const char* words, std::size_t index)
    {
        WordList list;
        text(words).split(list);
        IndexPosition position;
        position.setPosition(99);
        const bool isFound = aggregator.find(list, list.begin() + static_cast<long>(index), position);
        EXPECT_EQ(isFound, position.isSet()) << words;
        return isFound ? static_cast<int>(position.getPosition()) : kNotFound;
    }
};

TEST_F(StressAggregatorsTest, IsolatedAsksUserThenOldFormatThenBase)
{
    addRussianDictionaries();
    const auto all = isolated({{"baseStressDict", "BaseStressDict"},
                               {"oldFormatStressDict", "OldFormatStressDict"},
                               {"userStressDict", "UserIsolatedWordStressDict"}});
    // The user's 1 beats old format 0 and base 4. "книгами" has no user entry, so old format 2
    // beats base 4, and "молоко" is found only in base.
    EXPECT_EQ(stressOf(*all, "замок"), 1);
    EXPECT_EQ(stressOf(*all, "книгами"), 2);
    EXPECT_EQ(stressOf(*all, "молоко"), 5);
    EXPECT_EQ(stressOf(*all, "дом"), kNotFound);

    // Absent members are skipped.
    const auto withoutUser = isolated({{"baseStressDict", "BaseStressDict"}, {"oldFormatStressDict", "OldFormatStressDict"}});
    EXPECT_EQ(stressOf(*withoutUser, "замок"), 0);
    const auto baseOnly = isolated({{"baseStressDict", "BaseStressDict"}});
    EXPECT_EQ(stressOf(*baseOnly, "замок"), 4);
    // With no members every lookup misses.
    EXPECT_EQ(stressOf(*isolated({}), "замок"), kNotFound);
}

TEST_F(StressAggregatorsTest, FullAsksTheContextThenTheIsolatedDictionaries)
{
    addRussianDictionaries();
    add<IsolatedStressWordDictionaryAggregator>("IsolatedStressDictAggregator", {{"baseStressDict", "BaseStressDict"},
                                                                                 {"oldFormatStressDict", "OldFormatStressDict"},
                                                                                 {"userStressDict", "UserIsolatedWordStressDict"}});
    const auto russian = make<FullStressDictionaryAggregator>(
        "FullStressDictAggregator", {{"IsolatedStressDictAggregator", "IsolatedStressDictAggregator"}, {"ContextStressDict", "ContextStressDict"}});
    // The context entry needs "на" before "замок", so it answers only the first case with 3. "в
    // замок" and "замок на" fall through to the user's 1, and "молоко" to base 5.
    EXPECT_EQ(stressOf(*russian, "на замок", 1), 3);
    EXPECT_EQ(stressOf(*russian, "в замок", 1), 1);
    EXPECT_EQ(stressOf(*russian, "замок на", 0), 1);
    EXPECT_EQ(stressOf(*russian, "на книгами молоко", 2), 5);
    EXPECT_EQ(stressOf(*russian, "на дом", 1), kNotFound);

    // Without the isolated aggregator, only "замок" after "на" is known.
    const auto contextOnly = make<FullStressDictionaryAggregator>("FullStressDictAggregator", {{"ContextStressDict", "ContextStressDict"}});
    EXPECT_EQ(stressOf(*contextOnly, "на замок", 1), 3);
    EXPECT_EQ(stressOf(*contextOnly, "в замок", 1), kNotFound);
    EXPECT_EQ(stressOf(*make<FullStressDictionaryAggregator>("FullStressDictAggregator", {}), "на замок", 1), kNotFound);

    WordList list{text("замок")};
    IndexPosition position;
    // The word iterator must not be the list's end; failureOf returns the text of that assertion.
    EXPECT_EQ(test::failureOf([&] { russian->find(list, list.end(), position); }), "wordList.end() != wordIt");
}

// The Belarusian configuration: the user dictionary, then the word table.
TEST_F(StressAggregatorsTest, BelarusianChainHasNoContextAndNoOldFormat)
{
    addBelarusianDictionaries();
    add<IsolatedStressWordDictionaryAggregator>("IsolatedStressDictAggregator",
                                                {{"baseStressDict", "BaseStressDict"}, {"userStressDict", "UserIsolatedWordStressDict"}});
    const auto full = make<FullStressDictionaryAggregator>("FullStressDictAggregator",
                                                           {{"IsolatedStressDictAggregator", "IsolatedStressDictAggregator"}});
    // The user's 1 beats base 3 for "замак", and the Russian "замок" is in no Belarusian
    // dictionary.
    EXPECT_EQ(stressOf(*full, "на замак", 1), 1);
    EXPECT_EQ(stressOf(*full, "малако", 0), 5);
    EXPECT_EQ(stressOf(*full, "замок", 0), kNotFound);
}

TEST_F(StressAggregatorsTest, MembersMustBeResourcesOfTheirClass)
{
    addRussianDictionaries();
    // "ret != NULL" comes from a name bound to a resource of the wrong class; "Can't find
    // resource." comes from a name nothing is registered under.
    EXPECT_EQ(test::failureOf([&] { isolated({{"userStressDict", "BaseStressDict"}}); }), "ret != NULL");
    EXPECT_EQ(test::failureOf([&] { isolated({{"baseStressDict", "NoSuchDict"}}); }), "ret && \"Can't find resource.\"");
    EXPECT_EQ(test::failureOf([&] {
                  make<FullStressDictionaryAggregator>("FullStressDictAggregator", {{"IsolatedStressDictAggregator", "UserIsolatedWordStressDict"}});
              }),
              "ret != NULL");
    EXPECT_EQ(test::failureOf([&] { make<FullStressDictionaryAggregator>("FullStressDictAggregator", {{"ContextStressDict", "NoSuchDict"}}); }),
              "ret && \"Can't find resource.\"");
}

}
