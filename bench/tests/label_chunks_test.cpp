#include "label_chunks.h"

#include <gtest/gtest.h>

using namespace veltra::bench;

namespace {

// Lines named by their letter; upper case is a pause.
std::vector<LabelLine> lines(const std::string& letters)
{
    std::vector<LabelLine> result;
    for (const char letter : letters)
        result.push_back({std::string(1, letter), std::isupper(static_cast<unsigned char>(letter)) != 0});
    return result;
}

// Chunks as their letters joined, separated by "|".
std::string chunkText(const std::vector<LabelChunk>& chunks)
{
    std::string text;
    for (const LabelChunk& chunk : chunks)
    {
        if (!text.empty())
            text += "|";
        for (const std::string& line : chunk)
            text += line;
    }
    return text;
}

TEST(LabelChunksTest, ChunksAreCutBetweenTwoConsecutivePauses)
{
    const struct
    {
        const char* lines;
        const char* chunks;
    } cases[] = {
        {"", ""},                   // one empty chunk
        {"PabP", "PabP"},           // one phrase
        {"PabPQcdP", "PabP|QcdP"},  // two phrases: the pair of pauses is split
        {"PaPbP", "PaPbP"},         // pauses one at a time do not cut
        {"PQR", "P|Q|R"},           // three pauses: two cuts
        {"abPQ", "abP|Q"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chunkText(cutIntoChunks(lines(c.lines))), c.chunks) << c.lines;
    EXPECT_EQ(cutIntoChunks({}).size(), 1u);
}

}
