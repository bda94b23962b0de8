// Texts far longer than a sentence, as a screen reader may hand over: they
// pass the pipeline in runs of bounded size and are spoken whole.
#include <aggregator/aggregator.h>
#include <aggregator/diagnostics_listener.h>
#include <aggregator/text_runs.h>
#include <aggregator_test/aggregator_fixture.h>
#include <base_test/small_stack.h>
#include <core/processor/acoustic/speech_sample_sink.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// The most tokens the run's list holds at once.
class LiveTokenCounter : public DiagnosticsListener
{
public:
    static constexpr int kFlags = DF_TOKEN_ADDED | DF_TOKEN_REMOVED;

    void tokenAdded(const TimeStamp&, const std::uint64_t*, const TokenDescriptionWithId&) override
    {
        m_peak = std::max(m_peak, ++m_live);
    }
    void tokenRemoved(const TimeStamp&, std::uint64_t) override { --m_live; }

    std::size_t takePeak()
    {
        const std::size_t peak = m_peak;
        m_peak = m_live = 0;
        return peak;
    }

private:
    std::size_t m_live = 0;
    std::size_t m_peak = 0;
};

// Keeps the word starts of every chunk and stops each chunk at its first
// block of samples.
class WordStartSink : public SpeechSampleSink
{
public:
    void onWordStarts(const WordStarts& words) override
    {
        for (const WordStart& word : words)
            positions.push_back(word.textPosition);
    }
    bool onSpeechSamples(const Samples&) override
    {
        ++blocks;
        return true;
    }
    bool stopRequested() const override { return blocks > 0; }

    std::vector<int> positions;
    std::size_t blocks = 0;
};

std::string words(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += i == 0 ? "мама" : " мама";
    return text;
}

class AggregatorLongTextTest : public ::testing::Test, public test::AggregatorFixture
{
};

// However long the sentence, one run holds about as many tokens as a text of
// the run limit does; every word is spoken once, where the text has it.
TEST_F(AggregatorLongTextTest, ALongSentenceIsSpokenWholeInRunsOfBoundedSize)
{
    LiveTokenCounter counter;
    auto aggregator = makeAggregatorOver(VELTRA_FIXTURE_DB, &counter, LiveTokenCounter::kFlags);
    aggregator->config(configuration("ru", "TextToSpeech"));
    // "мама " is five characters of weight 1.
    const std::size_t oneRun = TextRuns::kRunWeight / 5;
    aggregator->run(words(oneRun).c_str());
    const std::size_t onePeak = counter.takePeak();

    const std::size_t count = 8 * oneRun;
    aggregator->run(words(count).c_str());
    EXPECT_LE(counter.takePeak(), onePeak);
    EXPECT_GT(onePeak, oneRun);

    WordStartSink sink;
    for (std::size_t i = 0; i < aggregator->getSpeechChunkCount(); ++i)
        aggregator->synthesiseSpeechChunk(i, sink);
    ASSERT_EQ(sink.positions.size(), count);
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_EQ(sink.positions[i], static_cast<int>(5 * i)) << i;
}

// A token-level run of one text is cut the same way; its outputs follow
// each other.
TEST_F(AggregatorLongTextTest, ATokenLevelRunOfOneLongTextGivesEveryWord)
{
    auto aggregator = makeAggregatorOver(VELTRA_FIXTURE_DB);
    aggregator->config(configuration("ru", "TextToPhrases"));
    const std::size_t count = 3 * TextRuns::kRunWeight / 5;
    TokenDescriptionList input = descriptions();
    input.push_back(description("Text", {{"value", words(count)}}));
    const TokenDescriptionList output = roundTrip(*aggregator, input);
    std::vector<int> positions;
    for (const TokenDescription& token : output)
        if (token.type == "Word")
            positions.push_back(static_cast<int>(positions.size()));
    EXPECT_EQ(positions.size(), count);
    std::size_t phrases = 0;
    for (const TokenDescription& token : output)
        phrases += token.type == "PhraseStart" ? 1 : 0;
    EXPECT_GE(phrases, 3u);
}

// Nothing on the text path recurses as deep as the text is long: a
// sentence of 50,000 words is spoken on a thread of a 256 KiB stack, its
// first and last chunks through the streaming sink.
TEST_F(AggregatorLongTextTest, FiftyThousandWordsInOneSentenceOnASmallStack)
{
    auto aggregator = makeAggregatorOver(VELTRA_FIXTURE_DB);
    aggregator->config(configuration("ru", "TextToSpeech"));
    const std::string text = words(50000);
    WordStartSink sink;
    test::runOnSmallStack(256 * 1024, [&] {
        aggregator->run(text.c_str());
        const std::size_t count = aggregator->getSpeechChunkCount();
        aggregator->synthesiseSpeechChunk(0, sink);
        aggregator->synthesiseSpeechChunk(count - 1, sink);
    });
    EXPECT_GT(aggregator->getSpeechChunkCount(), 50000 * 5 / TextRuns::kRunWeight);
    ASSERT_FALSE(sink.positions.empty());
    EXPECT_EQ(sink.positions.front(), 0);
    EXPECT_EQ(sink.positions.back(), 5 * (50000 - 1));
}

}
