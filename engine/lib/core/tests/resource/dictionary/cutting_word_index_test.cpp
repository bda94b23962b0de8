#include <base/log/log.h>
#include <base/string/string.h>
#include <base/type/index_position.h>
#include <base_test/engine_environment.h>
#include <core/resource/resource/dictionary/cutting_word_index.h>
#include <core/resource/resource/dictionary/data/cutting_word.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;
using dictionary::CuttingWord;
using dictionary::CuttingWordIndex;

namespace {

class CuttingWordIndexTest : public ::testing::Test
{
protected:
    // Reads the patterns and indexes them in this order.
    void build(const std::vector<const char*>& texts)
    {
        for (const char* t : texts)
        {
            patterns.emplace_back(env.allocator);
            patterns.back().extractWord(log, String(t, env.allocator));
            index.add(patterns.back());
        }
    }

    // The first pattern in file order that matches and is accepted, by a
    // plain scan.
    template <typename Accept>
    IndexPosition scan(const String& word, Accept isAccepted) const
    {
        for (std::size_t i = 0; i < patterns.size(); ++i)
            if (patterns[i].match(word) && isAccepted(i))
                return IndexPosition(i);
        return IndexPosition();
    }

    test::EngineEnvironment env;
    EntityLog log{env.allocator, "Dict"};
    std::vector<CuttingWord> patterns;
    CuttingWordIndex index{env.allocator};
};

// Whole words, prefixes, suffixes and patterns found anywhere compete by
// file order alone, never by their kind or length.
TEST_F(CuttingWordIndexTest, FileOrderDecidesBetweenKinds)
{
    build({"*ость", "радость", "рад*", "*адо*", "*сть", "радость"});
    const String word("радость", env.allocator);
    EXPECT_EQ(index.findFirst(word), IndexPosition(0));

    // The whole word wins only where no earlier pattern matches.
    EXPECT_EQ(index.findFirst(word, [](std::size_t entry) { return entry != 0; }), IndexPosition(1));
    // Duplicates keep their places: the second "радость" follows the first.
    EXPECT_EQ(index.findFirst(word, [](std::size_t entry) { return entry > 4; }), IndexPosition(5));
    EXPECT_EQ(index.findFirst(word, [](std::size_t) { return false; }), IndexPosition());
    EXPECT_EQ(index.findFirst(String("кот", env.allocator)), IndexPosition());
}

// Every lookup gives what a scan in file order gives, for every kind of
// pattern and word, with and without an acceptance test.
TEST_F(CuttingWordIndexTest, AgreesWithAScanInFileOrder)
{
    build({"дом", "*ом", "до*", "*о*", "дома", "", "домик*", "*ик", "д*", "*", "дом", "*м*", "ом*", "*дом", "*домик*", "кот"});
    const char* words[] = {"дом", "дома", "домик", "дымок", "ом", "о", "м", "", "кот", "котик", "мост", "водомер", "д", "х"};
    const auto everyEntry = [](std::size_t) { return true; };
    const auto oddEntries = [](std::size_t entry) { return entry % 2 == 1; };
    const auto lateEntries = [](std::size_t entry) { return entry >= 10; };
    for (const char* w : words)
    {
        SCOPED_TRACE(w);
        const String word(w, env.allocator);
        EXPECT_EQ(index.findFirst(word), scan(word, everyEntry));
        EXPECT_EQ(index.findFirst(word, oddEntries), scan(word, oddEntries));
        EXPECT_EQ(index.findFirst(word, lateEntries), scan(word, lateEntries));
    }
}

// A word far longer than every pattern (a run of letters without a break)
// still matches the prefixes, suffixes and inner parts it has.
TEST_F(CuttingWordIndexTest, WordsLongerThanEveryPatternMatchTheirEnds)
{
    build({"дом", "*ик", "домик*", "*о*", "кот*", "*ость"});
    const std::string middle(4000, 'x');
    const std::string words[] = {"домик" + middle, middle + "ик", "кот" + middle + "ость", middle, "дом" + middle + "о"};
    for (const std::string& w : words)
    {
        SCOPED_TRACE(w.substr(0, 12));
        const String word(w.c_str(), env.allocator);
        for (std::size_t only = 0; only < patterns.size(); ++only)
        {
            const auto isOnly = [only](std::size_t entry) { return entry == only; };
            EXPECT_EQ(index.findFirst(word, isOnly), scan(word, isOnly)) << only;
        }
    }
    const String both(("домик" + middle + "ик").c_str(), env.allocator);
    EXPECT_EQ(index.findFirst(both), IndexPosition(1));
    EXPECT_EQ(index.findFirst(both, [](std::size_t entry) { return entry != 1; }), IndexPosition(2));
}

}
