#include <core/processor/acoustic/tools/speech_chunks.h>

#include <base/enum.h>
#include <core/data/token/lab_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core_test/token_fixture.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

class SpeechChunksTest : public test::TokenFixture
{
protected:
    // A label whose only features are its phoneme (p3) and its place in the
    // list (p6), so that every line tells which label it came from.
    TokenPtr<LabToken> lab(Phoneme p3, int place)
    {
        const String none = text("x");
        return token::make<LabToken>(env.allocator,
                                     PH_UNDEFINED, PH_UNDEFINED, p3, PH_UNDEFINED, PH_UNDEFINED, place, -1,
                                     false, false, -1,
                                     false, false, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, PH_UNDEFINED,
                                     false, false, -1,
                                     none, -1,
                                     none, -1, -1, -1, -1, -1, -1, -1,
                                     none, -1,
                                     -1, -1,
                                     -1, -1, -1, -1, none,
                                     -1, -1,
                                     -1, -1, -1);
    }

    // The list that `text` writes: a phoneme name is a label of that
    // phoneme, "word" a token of another class; the labels after a "/"
    // sound the next word of the text.
    void fill(const std::string& text)
    {
        std::istringstream items(text);
        std::string item;
        int place = 0;
        int textPosition = 0;
        while (items >> item)
        {
            if (item == "word")
                list.addBefore(nullptr, token::make<WordToken>(env.allocator, this->text("слово")));
            else if (item == "/")
                ++textPosition;
            else
                list.addBefore(nullptr, lab(enumeration::fromString<Phoneme>(item.c_str()), place++))
                    ->setTextPosition(textPosition);
        }
    }

    // The chunks as "p3@p6" per label, chunks separated by " | ".
    static std::string chunkText(const labToSpeech::SpeechChunks& chunks)
    {
        std::string text;
        for (const labToSpeech::SpeechChunk& chunk : chunks)
        {
            text += &chunk == &chunks.front() ? "" : " |";
            for (const String& label : chunk.labels)
            {
                const std::string line = label.c_str();
                const std::size_t p3 = line.find('-') + 1;
                const std::size_t p6 = line.find('@') + 1;
                text += " " + line.substr(p3, line.find('+') - p3) + "@" + line.substr(p6, line.find('_', p6) - p6);
            }
        }
        return text;
    }

    // The chunks of the labels `text` writes, appended to those before.
    std::string append(const std::string& text)
    {
        list.removeAll<TokenBase>();
        fill(text);
        labToSpeech::appendSpeechChunks(list, env.allocator, chunks);
        return chunkText(chunks);
    }

    std::string cut(const std::string& text)
    {
        chunks.clear();
        return append(text);
    }

    // The number of labels of each chunk.
    std::vector<std::size_t> chunkLengths() const
    {
        std::vector<std::size_t> lengths;
        for (const labToSpeech::SpeechChunk& chunk : chunks)
            lengths.push_back(chunk.labels.size());
        return lengths;
    }

    NullTokenListActionListener listener;
    TokenList list{env.allocator, listener};
    labToSpeech::SpeechChunks chunks{StlAllocator<labToSpeech::SpeechChunk>(env.allocator)};
};

TEST_F(SpeechChunksTest, CutsBetweenTwoConsecutivePauses)
{
    const struct
    {
        const char* labels;
        const char* chunks;
    } cases[] = {
        {"pau aa m pau pau m aa pau", " pau@0 aa@1 m@2 pau@3 | pau@4 m@5 aa@6 pau@7"},
        // The middle one of three pauses is a chunk of its own.
        {"pau pau pau", " pau@0 | pau@1 | pau@2"},
        {"m aa pau pau pau m pau pau", " m@0 aa@1 pau@2 | pau@3 | pau@4 m@5 pau@6 | pau@7"},
        {"pau m aa pau", " pau@0 m@1 aa@2 pau@3"},
        {"m pau m pau m", " m@0 pau@1 m@2 pau@3 m@4"},
        {"pau", " pau@0"},
        // Only labels count: a token of another class neither separates nor joins pauses.
        {"pau word pau m word", " pau@0 | pau@1 m@2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cut(c.labels), c.chunks) << c.labels;
}

TEST_F(SpeechChunksTest, AListWithoutLabelsIsOneEmptyChunk)
{
    for (const char* labels : {"", "word word"})
    {
        EXPECT_EQ(cut(labels), "") << labels;
        ASSERT_EQ(chunks.size(), 1u) << labels;
        EXPECT_TRUE(chunks.front().labels.empty()) << labels;
    }
}

TEST_F(SpeechChunksTest, ChunksHoldTheWholeLabelLinesAndFollowEarlierOnes)
{
    cut("pau pau m");
    EXPECT_EQ(append("m pau"), " pau@0 | pau@1 m@2 | m@0 pau@1");
    ASSERT_EQ(chunks.size(), 3u);
    String expected(env.allocator);
    list.findR<LabToken>()->appendLabelText(expected);
    EXPECT_EQ(chunks.back().labels.front(), expected);
    // The list is only read.
    EXPECT_EQ(list.count<LabToken>(), 2u);
}

// However long a stretch without two pauses in a row, no chunk holds more
// than the limit: the synthesiser keeps a whole chunk's parameters.
TEST_F(SpeechChunksTest, AnOverlongStretchIsCutAfterItsLastPauseOrBeforeItsLastWord)
{
    const std::size_t limit = labToSpeech::kMaxChunkLabels;
    auto sounds = [](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += " m";
        return text;
    };
    const struct
    {
        std::string labels;
        std::vector<std::size_t> lengths;
    } cases[] = {
        {"pau" + sounds(limit - 2) + " pau", {limit}},
        {"pau" + sounds(limit) + " pau", {limit, 2}},
        {"pau" + sounds(2 * limit + 10), {limit, limit, 11}},
        // A single pause inside ends the chunk.
        {"pau" + sounds(100) + " pau" + sounds(limit), {102, limit}},
        {"pau pau" + sounds(100) + " pau" + sounds(limit), {1, 102, limit}},
        // Else the chunk ends before its last word.
        {"pau" + sounds(300) + " /" + sounds(200), {301, 200}},
    };
    for (const auto& c : cases)
    {
        cut(c.labels);
        EXPECT_EQ(chunkLengths(), c.lengths) << c.labels.size();
    }
}

}
