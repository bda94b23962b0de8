/*
 * Checks the two matchers of a PhraseDictionary loaded in SetUp: matchFrom asks whether a listed
 * phrase starts at a position in a word list, matchUpTo whether one ends just before it. The blob
 * has extra spaces and a tab, a "#" line, a one-word phrase and phrases that share a word. The
 * cases therefore cover trimming, whitespace splitting, skipped comments and whole-phrase
 * matching, each position being turned into an iterator into the split list.
 */
#include <base/string/string.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource/dictionary/phrase_dictionary.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;
using dictionary::WordList;

namespace {

const char* const kPath = "dictionaries\\syntagma_determination\\conjunctions_dict.txt";

class PhraseDictionaryTest : public test::ResourceFixture
{
protected:
    void SetUp() override
    {
        // "так как" is padded with spaces and a tab yet matches as two words; the "#" line is
        // skipped, so "для того чтобы" never matches.
        db.blob(kPath, "потому что\n"
                       "  так   как \t\n"
                       "# для того чтобы\n"
                       "и\n"
                       "как будто\n");
        dictionary = make<PhraseDictionary>("SyntagmaConjunctionsDict", {{"path", kPath}});
    }

    // Splits with the same text(...).split the dictionary's callers use, so spacing inside a case
    // string does not matter.
    WordList words(const char* line)
    {
        WordList list;
        text(line).split(list);
        return list;
    }

    std::unique_ptr<PhraseDictionary> dictionary;
};

struct MatchCase
{
    const char* words;
    // Word index turned into an iterator; an index equal to the word count is the end iterator.
    std::size_t position;
    bool isMatch;
};

TEST_F(PhraseDictionaryTest, MatchFromNeedsTheWholePhraseAtThePosition)
{
    // "потому" alone fails because the phrase also needs "что"; "как" alone fails because it is
    // listed only inside longer phrases. "он и" at 2 is the end iterator and gives false, and so
    // does "" at 0.
    const MatchCase cases[] = {
        {"потому что он", 0, true},
        {"потому что", 0, true},
        {"потому", 0, false},
        {"он потому что", 1, true},
        {"он потому что", 0, false},
        {"потому он что", 0, false},
        {"так как", 0, true},
        {"он и", 1, true},
        {"как будто", 0, true},
        {"как", 0, false},
        {"для того чтобы", 0, false},
        {"он и", 2, false},
        {"", 0, false},
    };
    for (const MatchCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.words) + " @ " + std::to_string(c.position));
        const WordList list = words(c.words);
        EXPECT_EQ(dictionary->matchFrom(list, list.begin() + static_cast<long>(c.position)), c.isMatch);
    }
}

TEST_F(PhraseDictionaryTest, MatchUpToNeedsTheWholePhraseBeforeThePosition)
{
    // The position is one past the phrase's last word: in "он сказал потому что" at 4 the phrase
    // fills words 2 and 3, while "потому что он" at 3 fails because "он" ends the prefix.
    const MatchCase cases[] = {
        {"он сказал потому что", 4, true},
        {"потому что он", 2, true},
        {"потому что он", 3, false},
        {"что", 1, false},
        {"он что", 2, false},
        {"так как он", 2, true},
        {"и", 1, true},
        {"и", 0, false},
        {"будто", 1, false},
        {"", 0, false},
    };
    for (const MatchCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.words) + " @ " + std::to_string(c.position));
        const WordList list = words(c.words);
        EXPECT_EQ(dictionary->matchUpTo(list, list.begin() + static_cast<long>(c.position)), c.isMatch);
    }
}

}
