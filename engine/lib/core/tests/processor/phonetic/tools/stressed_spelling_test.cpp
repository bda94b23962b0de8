#include <core/processor/phonetic/tools/stressed_spelling.h>

#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// A word written with "+" after its stressed letter, as the text of its
// letters and the stress.
struct Marked
{
    Marked(AllocatorBase& allocator, std::string word) : text(allocator)
    {
        const std::size_t mark = word.find('+');
        if (mark != std::string::npos)
        {
            word.erase(mark, 1);
            stress.setPosition(String(word.substr(0, mark).c_str(), allocator).charCount() - 1);
        }
        text = String(word.c_str(), allocator);
    }

    String text;
    IndexPosition stress;
};

std::string marked(AllocatorBase& allocator, const StressedSpelling& spelling)
{
    std::u32string letters = spelling.letters();
    if (spelling.stress().isSet())
        letters.insert(spelling.stress().getPosition() + 1, 1, U'+');
    String text(allocator);
    for (const CodePoint letter : letters)
        text += letter;
    return text.c_str();
}

struct Case
{
    const char* word;
    std::size_t position;
    std::size_t length;
    const char32_t* piece;
    const char* expected;
};

class StressedSpellingTest : public testing::Test
{
protected:
    test::EngineEnvironment env;
};

TEST_F(StressedSpellingTest, KeepsTheStressOnTheSameVowel)
{
    const std::vector<Case> cases = {
        // Stress before the piece: unchanged.
        {"чу+вство", 2, 4, U"ств", "чу+ство"},
        {"у+читься", 3, 4, U"тся", "у+чится"},
        // Stress after the piece: moves with the letters.
        {"чувстви+тельный", 2, 4, U"ств", "чустви+тельный"},
        {"агентство+", 3, 5, U"нств", "агенство+"},
        // Stress on a vowel inside a piece of the same length stays.
        {"моего+", 2, 3, U"ево", "моево+"},
        {"мно+го", 2, 3, U"ово", "мно+во"},
        // Stress on a consonant inside the piece: the nearest vowel, to the
        // right when letters were removed.
        {"чувс+тво", 2, 4, U"ств", "чуство+"},
        {"учит+ься", 3, 4, U"тся", "учи+тся"},
        // ... to the left when letters were added.
        {"аф+", 1, 1, U"фф", "а+фф"},
        // ... never in front of the first letter.
        {"ст+ска", 0, 4, U"ск", "с+ка"},
        // ... unset when no vowel follows.
        {"мтс+к", 1, 3, U"цк", "мцк"},
        // No stress stays without one.
        {"того", 1, 3, U"ово", "тово"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.word);
        const Marked word(env.allocator, c.word);
        StressedSpelling spelling(word.text, word.stress);
        spelling.replace(c.position, c.length, c.piece, TL_RU);
        EXPECT_EQ(marked(env.allocator, spelling), c.expected);
    }
}

TEST_F(StressedSpellingTest, TellsItsEndingAndText)
{
    const Marked word(env.allocator, "двадцать");
    const StressedSpelling spelling(word.text, word.stress);
    EXPECT_TRUE(spelling.endsWith(U"дцать"));
    EXPECT_TRUE(spelling.endsWith(U""));
    EXPECT_FALSE(spelling.endsWith(U"тся"));
    EXPECT_FALSE(StressedSpelling(String("ть", env.allocator), IndexPosition()).endsWith(U"ться"));
    EXPECT_EQ(spelling.text(env.allocator), "двадцать");
}

} // namespace
