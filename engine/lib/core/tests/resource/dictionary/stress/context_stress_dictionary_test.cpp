/*
 * Checks ContextStressDictionary::find, which stresses the word at an iterator by the first entry
 * whose contexts fit that word's neighbours. An entry has an optional "(…)" of left-context words,
 * the word with an optional "+", and an optional "(…)" of right-context words. Commas separate
 * alternatives and "*" as a context accepts any word or none. A leading "*" on the word lets it
 * match a word's ending. The tests also cover the end-iterator assertion and the error logged for
 * an unclosed left context.
 */
#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource/dictionary/stress/context_stress_dictionary.h>
#include <core_test/failure.h>
#include <core_test/format_error.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;
using dictionary::WordList;

namespace {

const char* const kPath = "dictionaries\\stress_ru\\user_context_dict.txt";
const char* const kName = "ContextStressDict";
const int kNotFound = -1;

class ContextStressDictionaryTest : public test::ResourceFixture
{
protected:
    // Deletes any earlier row for kPath first, so a test can call load twice.
    std::unique_ptr<ContextStressDictionary> load(const std::string& blob)
    {
        db.execute("DELETE FROM BlobResource WHERE Name = ?;", {kPath}).blob(kPath, blob);
        return make<ContextStressDictionary>(kName, {{"path", kPath}});
    }

    WordList words(const char* line)
    {
        WordList list;
        text(line).split(list);
        return list;
    }
};

TEST_F(ContextStressDictionaryTest, FirstEntryWhoseContextsFitDecides)
{
    // "на замок" takes the first entry, "+" after index 3. "не замок на" stops at the unmarked
    // second entry, although "за+мок (на)" would fit. In "радость" the suffix "ость" starts at 3
    // and "+" follows its first letter, giving 3.
    const auto dictionary = load("(на) замо+к\n"
                                 "(не) замок\n"
                                 "за+мок (на)\n"
                                 "(по, про) *о+сть\n"
                                 "(в) за+мок (*)\n");
    const struct
    {
        const char* words;
        std::size_t index;
        int stress;
    } cases[] = {
        {"на замок", 1, 3},
        {"на замок на", 1, 3},
        {"замок на", 0, 1},
        {"замок", 0, kNotFound},
        {"за замок", 1, kNotFound},
        // The first entry that applies has no stress mark: no stress is
        // known, and the entries after it are not asked.
        {"не замок на", 1, kNotFound},
        {"по радость", 1, 3},
        {"про гадость", 1, 3},
        {"радость", 0, kNotFound},
        // "*" is satisfied by any following word and by none.
        {"в замок", 1, 1},
        {"в замок стоит", 1, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.words) + " @ " + std::to_string(c.index));
        const WordList list = words(c.words);
        IndexPosition position;
        // Preset to 99 so a miss is seen to leave the position unset.
        position.setPosition(99);
        const bool isFound = dictionary->find(list, list.begin() + static_cast<long>(c.index), position);
        EXPECT_EQ(isFound, position.isSet());
        EXPECT_EQ(isFound ? static_cast<int>(position.getPosition()) : kNotFound, c.stress);
    }
}

TEST_F(ContextStressDictionaryTest, Failures)
{
    const auto dictionary = load("(на) замо+к\n");
    const WordList list = words("на замок");
    IndexPosition position;
    EXPECT_EQ(test::failureOf([&] { dictionary->find(list, list.end(), position); }), "wordList.end() != wordIt");

    // The first line is valid; the second has no closing bracket, so loading fails and the logged
    // error quotes that whole line.
    EXPECT_EQ(test::failureOf([&] { load("замо+к\n(на замо+к\n"); }), "false && \"Wrong format of left context.\"");
    EXPECT_EQ(test::firstErrorOf(env.listener, kName), "Wrong format of left context: '(на замо+к'.");
}

}
