/*
 * Tests the token-level run of an aggregator whose pipeline has just the initial and final
 * processors. Descriptions are turned into tokens, pass through both processors and come back as
 * descriptions. The fixture builds the aggregator once per test and commits that two-step
 * pipeline. input appends descriptions to a list made by descriptions(), copying each with the
 * environment's allocator. liveTokenBytes sums the allocators of every token type, so a test can
 * check that no token outlives a run. The cases cover a full round trip, empty and repeated
 * output, dropped descriptions, failed runs, steady memory and output that outlives the
 * aggregator.
 */
#include <aggregator_test/aggregator_fixture.h>
#include <base/enum.h>
#include <base/memory/proxy_allocator.h>
#include <base_test/failure_text.h>
#include <core/data/token_rt.h>
#include <core/data/token_type.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tts::engine;
using test::failureText;
using test::Leaves;

namespace {

class AggregatorRunTest : public ::testing::Test, public test::AggregatorFixture
{
protected:
    // Every test starts from this Initial→Final pipeline, so whatever comes out was only parsed
    // into tokens and written back.
    AggregatorRunTest() : aggregator(makeAggregator())
    {
        aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));
    }

    TokenDescriptionList input(const std::vector<TokenDescription>& list)
    {
        // descriptions() gives the list its allocator; each entry is then copied into it with
        // env.allocator.
        TokenDescriptionList result = descriptions();
        for (const TokenDescription& d : list)
            result.emplace_back(d, env.allocator);
        return result;
    }

    // Bytes held by the allocators of all token types: tokens that are
    // still alive after a run (a reference count that never reached zero).
    static std::size_t liveTokenBytes()
    {
        std::size_t bytes = 0;
        // Walks every TokenType from first up to end, one at a time, so a token of any type left
        // alive shows up as bytes that are not zero.
        for (TokenType type = enumeration::first<TokenType>(); type != enumeration::end<TokenType>();
             type = enumeration::next(type))
            bytes += token::getRunTime(type)->allocator().allocatedSize();
        return bytes;
    }

    // The aggregator is owned here so a test can reset it and check what the host and caller
    // allocators still hold afterwards.
    std::unique_ptr<Aggregator> aggregator;
};

// Every token class that can be made from a description, with its leaves
// in the order the token writes them.
const std::vector<std::pair<const char*, Leaves>> kEveryCreatableToken = {
    {"Text", {{"value", "Привет, мир!"}}},
    {"Position", {{"value", "17"}}},
    {"Fragment", {{"value", "abc"}, {"category", "EnglishLetter"}}},
    {"UnitStart", {{"category", "Numeral"}}},
    {"UnitEnd", {}},
    {"Word", {{"value", "домов"}, {"case", "StartsWithCapital"}, {"formsList", "[part_of_speech=noun];[case=genitive]"}}},
    {"Word", {{"value", "дом"}, {"case", "*"}, {"formsList", ""}}},
    {"WordStart", {}},
    {"WordEnd", {}},
    {"PunctuationMark", {{"value", ","}, {"category", ","}}},
    {"PhonemicWord", {{"value", "дома"}, {"stress", "1"}, {"isAgPrimary", "True"}}},
    {"PhonemicWord", {{"value", "на"}, {"stress", "*"}, {"isAgPrimary", "False"}}},
    {"AccentGroupStart", {}},
    {"AccentGroupEnd", {}},
    {"SyllableStart", {}},
    {"SyllableEnd", {{"count", "3"}}},
    {"SyntagmaStart", {{"contour", "2"}, {"pause", "(,)"}, {"canBeSplitted", "True"}, {"hasManualSyntMarkup", "False"}}},
    {"SyntagmaEnd", {}},
    {"PhraseStart", {}},
    {"PhraseEnd", {}},
    {"Phoneme", {{"value", "aa"}}},
    {"Speech", {{"sound", "AQD//w=="}, {"sampleFreq", "22050"}}},
    {"AgLmTagStart", {}},
    {"AgLmTagEnd", {}},
    {"OrigLmTagStart", {}},
    {"OrigLmTagEnd", {}},
    {"ReplLmTagStart", {}},
    {"ReplLmTagEnd", {}},
    {"StressLmTagStart", {{"pos", "2"}}},
    {"StressLmTagStart", {{"pos", "*"}}},
    {"StressLmTagEnd", {}},
    {"SyntLmTag", {{"contour", "4"}, {"pause", "(?.)"}}},
    {"SubLmTagStart", {}},
    {"SubLmTagEnd", {}},
};

TEST_F(AggregatorRunTest, EveryCreatableTokenClassSurvivesARoundTrip)
{
    TokenDescriptionList tokens = descriptions();
    for (const auto& token : kEveryCreatableToken)
        tokens.push_back(description(token.first, token.second));

    // The dumps are equal only if every token writes back the same leaves, in the same order and
    // with the same values, as its description gave.
    EXPECT_EQ(dump(roundTrip(*aggregator, tokens)), dump(tokens));
    EXPECT_EQ(liveTokenBytes(), 0u);
    // The log shows that the initial processor began and the final one ended, so the tokens passed
    // through the whole pipeline.
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "InitialProcessor begin"));
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "FinalProcessor end"));
}

TEST_F(AggregatorRunTest, EmptyInputGivesEmptyOutput)
{
    // Output starts with a stale entry; a run over empty input must clear it, not keep it.
    TokenDescriptionList output = descriptions();
    output.push_back(description("Text", {{"value", "left over"}}));
    aggregator->run(descriptions(), output);
    EXPECT_TRUE(output.empty());
}

TEST_F(AggregatorRunTest, OutputReplacesEarlierContentAndReflectsOnlyTheLastRun)
{
    TokenDescriptionList output = descriptions();
    aggregator->run(input({description("Text", {{"value", "один"}})}), output);
    aggregator->run(input({description("Text", {{"value", "два"}})}), output);
    // The second run's output replaces the first, so only "два" remains.
    EXPECT_EQ(dump(output), "Text(value=два)");
}

TEST_F(AggregatorRunTest, DescriptionsWithUnusableValuesAreDroppedWithAWarning)
{
    struct Case
    {
        const char* type;
        Leaves leaves;
        const char* warning;
    };
    // Each case is a description of a known type with one value the initial processor cannot turn
    // into a token: contour 7 or *, pause (...), phoneme q or *.
    const Case cases[] = {
        {"SyntagmaStart",
         {{"contour", "7"}, {"pause", "(,)"}, {"canBeSplitted", "True"}, {"hasManualSyntMarkup", "False"}},
         "Can't create syntagma start token with contour: '7'."},
        {"SyntagmaStart",
         {{"contour", "*"}, {"pause", "(,)"}, {"canBeSplitted", "True"}, {"hasManualSyntMarkup", "False"}},
         "Can't create syntagma start token with contour: '*'."},
        {"SyntagmaStart",
         {{"contour", "1"}, {"pause", "(...)"}, {"canBeSplitted", "False"}, {"hasManualSyntMarkup", "True"}},
         "Can't create syntagma start token with pause type: '(...)'."},
        {"Phoneme", {{"value", "q"}}, "Can't create phoneme from string: 'q'."},
        {"Phoneme", {{"value", "*"}}, "Can't create phoneme from string: '*'."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.warning);
        env.listener.messages.clear();
        // The bad description sits between two good ones. Only it is dropped, and its neighbours
        // still come out in order.
        const TokenDescriptionList output = roundTrip(
            *aggregator, input({description("Text", {{"value", "до"}}), description(c.type, c.leaves),
                                description("Text", {{"value", "после"}})}));
        EXPECT_EQ(dump(output), "Text(value=до) Text(value=после)");
        std::vector<std::string> warnings;
        for (const test::LoggedMessage& m : env.listener.messages)
            if (m.severity == SEVERITY_WARNING)
                warnings.push_back(m.entity + ": " + m.text);
        // Exactly one warning is expected, logged by the Initial entity with the case's message.
        // The dropped token also leaves no live bytes.
        EXPECT_EQ(warnings, std::vector<std::string>{std::string("Initial: ") + c.warning});
        EXPECT_EQ(liveTokenBytes(), 0u);
    }
}

TEST_F(AggregatorRunTest, FailedRunLeavesTheAggregatorUsable)
{
    struct Case
    {
        const char* type;
        Leaves leaves;
        const char* failure;
    };
    // Each failure is given by the text of the check that fails: an unknown type, a type name in
    // the wrong case, an unknown case value and a Text with no value all fail "isOk" or "false",
    // and Lab fails its own check.
    const Case cases[] = {
        {"Bogus", {{"value", "x"}}, "isOk"},
        {"text", {{"value", "x"}}, "isOk"},
        {"Word", {{"value", "x"}, {"case", "Shouting"}, {"formsList", ""}}, "isOk"},
        {"Text", {}, "false"},
        {"Lab", {}, "false && \"LabToken parsing is incomlete.\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        TokenDescriptionList output = descriptions();
        output.push_back(description("Text", {{"value", "untouched"}}));
        const TokenDescriptionList bad = input({description("Text", {{"value", "до"}}), description(c.type, c.leaves),
                                                description("Text", {{"value", "после"}})});
        EXPECT_EQ(failureText([&] { aggregator->run(bad, output); }), c.failure);
        // A failed run leaves the caller's output exactly as it was, stale entry included.
        EXPECT_EQ(dump(output), "Text(value=untouched)");
        EXPECT_EQ(liveTokenBytes(), 0u);

        // Nothing of the failed run is left queued.
        EXPECT_EQ(dump(roundTrip(*aggregator, input({description("Text", {{"value", "снова"}})}))),
                  "Text(value=снова)");
    }
}

TEST_F(AggregatorRunTest, RunsFreeEveryTokenAndHoldNoMoreMemoryThanBefore)
{
    TokenDescriptionList tokens = descriptions();
    for (const auto& token : kEveryCreatableToken)
        tokens.push_back(description(token.first, token.second));

    // The first run also sizes the final processor's output list; from then
    // on equal runs leave the engine holding exactly the same bytes.
    roundTrip(*aggregator, tokens);
    roundTrip(*aggregator, tokens);
    // The baseline is taken after two warm-up runs. Each later equal run must leave the host
    // allocator at exactly this size.
    const std::size_t steady = host.allocatedSize();
    for (int i = 0; i < 3; ++i)
    {
        roundTrip(*aggregator, tokens);
        EXPECT_EQ(liveTokenBytes(), 0u);
        EXPECT_EQ(host.allocatedSize(), steady);
    }
}

TEST_F(AggregatorRunTest, OutputIsMadeWithTheCallersAllocatorAndOutlivesTheAggregator)
{
    // A separate counting allocator over env.allocator shows which bytes belong to the caller's
    // output and which belong to the engine.
    ProxyAllocator caller("Caller", env.allocator);
    TokenDescriptionList output{StlAllocator<TokenDescription>(caller)};
    aggregator->run(input({description("Word", {{"value", "дом"}, {"case", "Lower"}, {"formsList", ""}})}), output);
    const std::size_t held = caller.allocatedSize();
    EXPECT_GT(held, 0u);

    // After the aggregator is destroyed the host holds nothing, but the caller's bytes are
    // unchanged and the output still dumps fully. So the output uses no memory owned by the
    // engine.
    aggregator.reset();
    EXPECT_EQ(host.allocatedSize(), 0u);
    EXPECT_EQ(caller.allocatedSize(), held);
    EXPECT_EQ(dump(output), "Word(value=дом, case=Lower, formsList=)");
}

}
