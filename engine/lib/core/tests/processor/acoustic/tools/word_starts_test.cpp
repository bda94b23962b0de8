#include <core/processor/acoustic/tools/word_starts.h>

#include <core_test/token_fixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

class WordStartsTest : public test::TokenFixture
{
protected:
    // Word starts as "position@sample" items.
    std::string startsOf(const std::vector<int>& positions, const std::vector<std::size_t>& samples)
    {
        labToSpeech::SpeechChunk chunk{StlAllocator<labToSpeech::SpeechChunk>(env.allocator)};
        chunk.textPositions.assign(positions.begin(), positions.end());
        WordStarts words;
        labToSpeech::appendWordStarts(chunk, samples, words);
        std::string text;
        for (const WordStart& word : words)
            text += " " + std::to_string(word.textPosition) + "@" + std::to_string(word.sample);
        return text;
    }
};

TEST_F(WordStartsTest, AWordBeginsWhereItsPositionFirstAppears)
{
    const struct
    {
        std::vector<int> positions;
        std::vector<std::size_t> samples;
        const char* starts;
    } cases[] = {
        // Pauses have no position; a word begins at its first label.
        {{-1, 0, 0, 0, 5, 5, -1, -1, 9}, {10, 1, 2, 3, 4, 5, 6, 7, 8}, " 0@10 5@16 9@38"},
        // A pause inside what the text calls one place does not begin it again.
        {{3, -1, 3, 4}, {5, 5, 5, 5}, " 3@0 4@15"},
        {{-1, -1}, {5, 5}, ""},
        {{}, {}, ""},
        // Durations missing (nothing synthesised): no starts are guessed.
        {{0, 1}, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(startsOf(c.positions, c.samples), c.starts) << c.starts;
}

}
