/*
 * Tests the aggregator's lifetime against the host allocator and log listener of
 * AggregatorFixture. It checks that construction and destruction balance every byte, that a second
 * live aggregator is refused, and that a failed construction or pipeline commit leaves nothing
 * behind. It also checks that a recommit releases the old processors before building the new ones.
 * Expected failures are compared by failureText with the text of the failing check.
 */
#include <aggregator_test/aggregator_fixture.h>
#include <base/data_branch.h>
#include <base/exception.h>
#include <base/string/istring_stream.h>
#include <base_test/failure_text.h>
#include <core/processor/processor_rt.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;
using test::failureText;

namespace {

class AggregatorLifecycleTest : public ::testing::Test, public test::AggregatorFixture
{
protected:
    // Runs one Word through the aggregator and returns the output's dump.
    std::string wordRoundTrip(Aggregator& aggregator)
    {
        TokenDescriptionList input = descriptions();
        input.push_back(description("Word", {{"value", "дом"}, {"case", "Lower"}, {"formsList", ""}}));
        return dump(roundTrip(aggregator, input));
    }

    // The messages of the given entities, as "entity: text", in log order.
    std::vector<std::string> messagesOf(const std::vector<std::string>& entities) const
    {
        // The outer loop is over the messages, so the result keeps log order whatever the order of
        // `entities`.
        std::vector<std::string> result;
        for (const test::LoggedMessage& m : env.listener.messages)
            for (const std::string& entity : entities)
                if (m.entity == entity)
                    result.push_back(m.entity + ": " + m.text);
        return result;
    }
};

// The dump form of the Word that wordRoundTrip sends, expected back unchanged from an
// Initial-Final pipeline.
const char* const kWord = "Word(value=дом, case=Lower, formsList=)";

TEST_F(AggregatorLifecycleTest, ConstructionAndDestructionAreLoggedAndReturnEveryByte)
{
    {
        // The inner scope destroys the aggregator before the byte count is checked at zero.
        auto aggregator = makeAggregator();
        EXPECT_GT(host.allocatedSize(), 0u);
        aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));
        EXPECT_EQ(wordRoundTrip(*aggregator), kWord);
    }
    EXPECT_EQ(host.allocatedSize(), 0u);
    const std::vector<std::string> lifecycle = {"Aggregator: Aggregator construct", "Aggregator: Aggregator destruct"};
    std::vector<std::string> logged;
    // Only the two lifecycle lines are kept, so other Aggregator messages do not matter; they must
    // appear once each, construct first.
    for (const std::string& line : messagesOf({"Aggregator"}))
        if (line == lifecycle[0] || line == lifecycle[1])
            logged.push_back(line);
    EXPECT_EQ(logged, lifecycle);
}

TEST_F(AggregatorLifecycleTest, OnlyOneAggregatorLivesAtATime)
{
    auto first = makeAggregator();
    first->commitProcessorConfig(pipeline({"Initial", "Final"}));
    ASSERT_EQ(wordRoundTrip(*first), kWord);
    const std::size_t held = host.allocatedSize();

    EXPECT_EQ(failureText([&] { makeAggregator(); }), "NULL == g_rts[i]");
    EXPECT_EQ(host.allocatedSize(), held);

    // The first keeps its registrations, its id generator and its pipeline.
    EXPECT_EQ(processor::getRunTime(PT_INITIAL)->type(), PT_INITIAL);
    EXPECT_EQ(wordRoundTrip(*first), kWord);
    first->commitProcessorConfig(pipeline({"Initial", "Final"}));
    EXPECT_EQ(wordRoundTrip(*first), kWord);

    // After the first is gone, its run-time registrations are gone too, and a new aggregator can
    // be made.
    first.reset();
    EXPECT_EQ(host.allocatedSize(), 0u);
    EXPECT_EQ(failureText([] { processor::getRunTime(PT_INITIAL); }), "rt");

    auto next = makeAggregator();
    next->commitProcessorConfig(pipeline({"Initial", "Final"}));
    EXPECT_EQ(wordRoundTrip(*next), kWord);
}

TEST_F(AggregatorLifecycleTest, MissingDatabaseFailsConstruction)
{
    DataBranch construction(env.allocator, "Construction");
    const std::string path = database.directory().filePath("missing.db");
    OStringStream(construction.appendLeaf("ConnectionString").value) << path.c_str();

    // A temporary inside the lambda; its construction must throw with the path in the message.
    EXPECT_EQ(failureText([&] { Aggregator(host, nullptr, 0, construction); }),
              "The resource database '" + path + "' cannot be opened: unable to open database file.");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "Open database error: '"));
    // The error log line must also name the path.
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "'. Db path: '" + path + "'."));
    EXPECT_EQ(host.allocatedSize(), 0u);

    // Nothing was left registered: an aggregator over a real database works.
    auto aggregator = makeAggregator();
    aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));
    EXPECT_EQ(wordRoundTrip(*aggregator), kWord);
}

TEST_F(AggregatorLifecycleTest, PipelineMustBeFramedByInitialAndFinal)
{
    struct Case
    {
        std::vector<const char*> types;
        const char* failure;
    };
    // Empty lists, a missing or misplaced Initial or Final, an unknown type, and a
    // SyntagmaAutoDetermination processor, each with the check text it fails with.
    const Case cases[] = {
        {{}, "!m_processors.empty()"},
        {{"Final"}, "InitialBase->type() == PT_INITIAL"},
        {{"Initial"}, "FinalBase->type() == PT_FINAL"},
        {{"Initial", "Final", "Initial"}, "FinalBase->type() == PT_FINAL"},
        {{"Final", "Initial"}, "InitialBase->type() == PT_INITIAL"},
        {{"Initial", "Bogus", "Final"}, "isOk"},
        {{"Initial", "SyntagmaAutoDetermination", "Final"}, "rt"},
    };
    auto aggregator = makeAggregator();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(c.types.begin(), c.types.end())));
        // A good pipeline is committed before each case, so each failure replaces a working
        // pipeline.
        aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));
        // pipeline({}) gives an empty list with the test allocator, which the case's types are
        // added to.
        ProcessorConfigList configs = pipeline({});
        for (const char* type : c.types)
            configs.emplace_back(env.allocator, type, type);
        // After the failed commit, runs fail for lack of an initial processor, so the old pipeline
        // did not survive.
        EXPECT_EQ(failureText([&] { aggregator->commitProcessorConfig(configs); }), c.failure);
        // A pipeline that failed to build is never run.
        EXPECT_EQ(failureText([&] { wordRoundTrip(*aggregator); }), "m_initialProcessor");
    }
    aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));
    EXPECT_EQ(wordRoundTrip(*aggregator), kWord);
}

TEST_F(AggregatorLifecycleTest, RunsNeedTheirProcessors)
{
    auto aggregator = makeAggregator();
    // Before any commit, both kinds of run fail.
    EXPECT_EQ(failureText([&] { wordRoundTrip(*aggregator); }), "m_initialProcessor");
    EXPECT_EQ(failureText([&] { aggregator->run("текст"); }), "m_initialProcessor");

    aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));
    // Text runs need the lab-to-speech processor, which an Initial-Final pipeline lacks, while
    // token runs still work.
    EXPECT_EQ(failureText([&] { aggregator->run("текст"); }), "m_labToSpeechProcessor");
    EXPECT_EQ(wordRoundTrip(*aggregator), kWord);
}

TEST_F(AggregatorLifecycleTest, RecommitReleasesEveryProcessorFirstToLastBeforeBuildingNewOnes)
{
    auto aggregator = makeAggregator();
    aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));
    const std::size_t held = host.allocatedSize();
    env.listener.messages.clear();

    // Recommitting the very same pipeline still rebuilds it in full.
    aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));

    // Each old processor is released and destroyed in pipeline order before any new one is built.
    const std::vector<std::string> expected = {
        "Aggregator: Aggregator release processor: Initial",
        "Initial: destruct",
        "Aggregator: Aggregator release processor: Final",
        "Final: destruct",
        "Aggregator: Aggregator init processor: Initial",
        "Initial: construct",
        "Aggregator: Aggregator init processor: Final",
        "Final: construct",
    };
    EXPECT_EQ(messagesOf({"Aggregator", "Initial", "Final"}), expected);
    // The rebuild ends holding as many bytes as before.
    EXPECT_EQ(host.allocatedSize(), held);
}

}
