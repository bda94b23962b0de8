/*
 * Tests which diagnostics callbacks the aggregator makes for each flag, where they fall in an
 * engine's life, and how log messages reach the listener. RecordingListener turns each callback
 * into a line of text, remembers token types by id so that removals and predecessors can be named,
 * and checks that each timestamp's fields are in range. DiagnosticsTest drives either a bare
 * two-processor pipeline (exercise) or a whole engine over the fixture database (speak). Expected
 * resource and processor sequences are built from config::buildResourceConfigs and
 * config::buildProcessorConfigs over the same settings, so they follow the configuration instead
 * of fixed names. Tests compare recorded lines exactly, or check their order and membership.
 */
#include <aggregator/config.h>
#include <aggregator/diagnostics_listener.h>
#include <aggregator_test/aggregator_fixture.h>
#include <base/log/log.h>
#include <base_test/failure_text.h>
#include <core/processor/acoustic/speech_sample_sink.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

using namespace tts::engine;
using test::failureText;

namespace {

// Records every call as a line of text. Tokens are named by their type; a
// token's predecessor by the type recorded when it was added.
class RecordingListener : public DiagnosticsListener
{
public:
    void version(const char* version) override { calls.push_back(std::string("version ") + version); }

    // Lists the enumeration names on one line in list order, and keeps each enumeration's value
    // names, keyed by its name, for the values test.
    void enumerations(const EnumerationDescriptionList& list) override
    {
        std::string line = "enumerations";
        for (const EnumerationDescription& e : list)
        {
            line += std::string(" ") + e.name.c_str();
            // operator[] starts an empty vector for a new name; a repeated name would append to
            // the values already stored.
            std::vector<std::string>& values = enumerationValues[e.name.c_str()];
            for (const String& value : e.values)
                values.push_back(value.c_str());
        }
        calls.push_back(line);
    }

    void idGeneratorInitBegin(const TimeStamp& time) override { timed(time, "idGeneratorInitBegin"); }
    void idGeneratorInitEnd(const TimeStamp& time) override { timed(time, "idGeneratorInitEnd"); }
    void engineConstructed(const TimeStamp& time) override { timed(time, "engineConstructed"); }
    void engineDestructing(const TimeStamp& time) override { timed(time, "engineDestructing"); }
    void configBegin(const TimeStamp& time, const DataBranch&) override { timed(time, "configBegin"); }
    void configEnd(const TimeStamp& time) override { timed(time, "configEnd"); }
    void resourceInitBegin(const TimeStamp& time, const ResourceConfig& config) override
    {
        timed(time, std::string("resourceInitBegin ") + config.name.c_str());
    }
    void resourceInitEnd(const TimeStamp& time) override { timed(time, "resourceInitEnd"); }
    void processorInitBegin(const TimeStamp& time, const ProcessorConfig& config) override
    {
        timed(time, std::string("processorInitBegin ") + config.name.c_str());
    }
    void processorInitEnd(const TimeStamp& time) override { timed(time, "processorInitEnd"); }
    void processorReleaseBegin(const TimeStamp& time, const char* name) override
    {
        timed(time, std::string("processorReleaseBegin ") + name);
    }
    void processorReleaseEnd(const TimeStamp& time) override { timed(time, "processorReleaseEnd"); }
    void runBegin(const TimeStamp& time) override { timed(time, "runBegin"); }
    void runEnd(const TimeStamp& time) override { timed(time, "runEnd"); }
    void processorRunBegin(const TimeStamp& time, const char* name) override
    {
        timed(time, std::string("processorRunBegin ") + name);
    }
    void processorRunEnd(const TimeStamp& time) override { timed(time, "processorRunEnd"); }

    // The type is stored under the token's id before the line is built, so later removals and
    // successors can name it. A null afterId means no predecessor and is written as "-". For
    // example, adding Text first and then Word after it gives "tokenAdded Text after -" and
    // "tokenAdded Word after Text".
    void tokenAdded(const TimeStamp& time, const std::uint64_t* afterId, const TokenDescriptionWithId& token) override
    {
        const std::string type = token.description.type.c_str();
        types[token.id] = type;
        added.push_back(test::AggregatorFixture::dump(singleton(token.description)));
        timed(time, "tokenAdded " + type + " after " + (afterId ? nameOf(*afterId) : "-"));
    }

    // Ids never seen being added are named "?", which is what happens when DF_TOKEN_ADDED is off.
    void tokenRemoved(const TimeStamp& time, std::uint64_t id) override { timed(time, "tokenRemoved " + nameOf(id)); }

    void logMessage(const TimeStamp& time, SeverityType severity, const char* text) override
    {
        timed(time, "logMessage");
        logged.push_back({severity, text});
        // When set, logs from inside the callback so a test can check that the listener's own
        // messages are not forwarded back to it.
        if (logFromListener)
            EntityLog(DefaultAllocator::instance(), "Host").info() << "seen";
    }

    // Every callback as one line, in call order.
    std::vector<std::string> calls;
    std::map<std::string, std::vector<std::string>> enumerationValues;
    // The fixture's dump of each added token's description, e.g. "Text(value=а)".
    std::vector<std::string> added;
    std::vector<std::pair<SeverityType, std::string>> logged;
    // Turns false for good once any timestamp has a field out of range.
    bool timesValid = true;
    bool logFromListener = false;

private:
    void timed(const TimeStamp& time, const std::string& call)
    {
        // A second of 60 is accepted, leaving room for a leap second; every other field must lie
        // in its usual clock range.
        timesValid = timesValid && time.hour >= 0 && time.hour < 24 && time.minute >= 0 && time.minute < 60 &&
                     time.second >= 0 && time.second <= 60 && time.milliseconds >= 0 && time.milliseconds < 1000;
        calls.push_back(call);
    }

    std::string nameOf(std::uint64_t id) const
    {
        const auto i = types.find(id);
        return i == types.end() ? "?" : i->second;
    }

    // Wraps one description in a list, using that description's allocator, so that the fixture's
    // list dump can format a single token.
    static TokenDescriptionList singleton(const TokenDescription& description)
    {
        TokenDescriptionList list{StlAllocator<TokenDescription>(description.fields.allocator())};
        list.emplace_back(description, description.fields.allocator());
        return list;
    }

    // Token id to the type recorded when the token was added.
    std::map<std::uint64_t, std::string> types;
};

class DiagnosticsTest : public ::testing::Test, public test::AggregatorFixture
{
protected:
    // Construction, a pipeline, one run of a text and a word, a second
    // pipeline, destruction.
    void exercise(DiagnosticsListener* listener, int flags)
    {
        auto aggregator = makeAggregator(listener, flags);
        // Committing the second pipeline below releases this one's processors and makes them
        // again; the full-order test expects exactly that release-then-init sequence after runEnd.
        aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));
        TokenDescriptionList input = descriptions();
        input.push_back(description("Text", {{"value", "а"}}));
        input.push_back(description("Word", {{"value", "б"}, {"case", "Lower"}, {"formsList", ""}}));
        // In the full-order test Initial adds both tokens and Final removes both during this
        // single run.
        roundTrip(*aggregator, input);
        aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));
    }

    // A whole engine over the fixture database: construction, a Russian and
    // then a Belarusian text-to-speech configuration, a text run, its speech
    // in both forms, destruction.
    void speak(DiagnosticsListener* listener, int flags)
    {
        auto aggregator = makeAggregatorOver(VELTRA_FIXTURE_DB, listener, flags);
        // Configuring Belarusian after Russian releases the Russian processors and makes the
        // Belarusian ones, which the whole-engine order test expects between the two configEnd
        // calls.
        aggregator->config(configuration("ru", "TextToSpeech"));
        aggregator->config(configuration("be", "TextToSpeech"));
        aggregator->run("Мова.");
        // ASSERT in a void helper only ends this helper early; the caller still compares whatever
        // was recorded.
        ASSERT_GE(aggregator->getSpeechChunkCount(), 1u);
        std::vector<std::uint8_t> bytes;
        // Chunk 0 is synthesised both into bytes and into a sink; the full-order test expects no
        // callbacks from either.
        aggregator->synthesiseSpeechChunk(0, bytes);
        IgnoringSink sink;
        aggregator->synthesiseSpeechChunk(0, sink);
    }

    // The calls around the making of each resource of a language's
    // text-to-speech configuration, in the order the configuration lists them.
    std::vector<std::string> resourceCalls(const char* language)
    {
        ResourceConfigList resources{StlAllocator<ResourceConfig>(env.allocator)};
        config::buildResourceConfigs(env.allocator, settings(language), resources);
        // Expected lines for each resource the settings list, e.g. "resourceInitBegin <name>"
        // followed by "resourceInitEnd".
        return instanceCalls(resources, "resourceInit");
    }

    // The same around the making, release or run ("processorInit",
    // "processorRelease", "processorRun") of each processor.
    std::vector<std::string> processorCalls(const char* language, const char* operation)
    {
        ProcessorConfigList processors{StlAllocator<ProcessorConfig>(env.allocator)};
        config::buildProcessorConfigs(env.allocator, settings(language), processors);
        return instanceCalls(processors, operation);
    }

    RecordingListener listener;

private:
    EngineSettings settings(const char* language)
    {
        return config::readSettings(configuration(language, "TextToSpeech"));
    }

    // Each config is read through its InstanceConfig part for its name. For processors Initial and
    // Final with "processorInit" the result is "processorInitBegin Initial", "processorInitEnd",
    // "processorInitBegin Final", "processorInitEnd".
    template <typename Configs>
    static std::vector<std::string> instanceCalls(const Configs& configs, const char* operation)
    {
        std::vector<std::string> calls;
        for (const InstanceConfig& instance : configs)
        {
            calls.push_back(std::string(operation) + "Begin " + instance.name.c_str());
            calls.push_back(std::string(operation) + "End");
        }
        return calls;
    }

    // Accepts and discards every batch of samples, so speak can exercise the sink overload.
    class IgnoringSink : public SpeechSampleSink
    {
    public:
        bool onSpeechSamples(const Samples&) override { return true; }
    };
};

using Calls = std::vector<std::string>;

// Joins the parts in argument order into one sequence.
Calls concatenated(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const Calls& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(DiagnosticsTest, NothingIsCalledWithoutFlagsOrWithoutListener)
{
    exercise(&listener, 0);
    EXPECT_EQ(listener.calls, Calls{});
    // With no listener but every flag set, the run only has to complete.
    exercise(nullptr, ~0);
}

TEST_F(DiagnosticsTest, EachFlagEnablesItsCallsAtTheirPlaces)
{
    struct Case
    {
        const char* name;
        int flag;
        Calls calls;
    };
    // Repeated twice in the DF_PROCESSOR_INIT case below because exercise commits two pipelines.
    const Calls processorInit = {"processorInitBegin Initial", "processorInitEnd", "processorInitBegin Final",
                                 "processorInitEnd"};
    // The DF_TOKEN_REMOVED lines name "?" because, with adding off, the recorder never learns the
    // removed tokens' types.
    const Case cases[] = {
        {"DF_VERSION", DF_VERSION, {"version 1.0"}},
        {"DF_ENUMERATIONS", DF_ENUMERATIONS,
         {"enumerations TokenType ResourceType ProcessorType SeverityType ActionType"}},
        {"DF_ID_GENERATOR", DF_ID_GENERATOR, {"idGeneratorInitBegin", "idGeneratorInitEnd"}},
        {"DF_PROCESSOR_INIT", DF_PROCESSOR_INIT,
         {processorInit[0], processorInit[1], processorInit[2], processorInit[3], processorInit[0], processorInit[1],
          processorInit[2], processorInit[3]}},
        {"DF_PROCESSOR_RELEASE", DF_PROCESSOR_RELEASE,
         {"processorReleaseBegin Initial", "processorReleaseEnd", "processorReleaseBegin Final", "processorReleaseEnd"}},
        {"DF_LIFETIME", DF_LIFETIME, {"engineConstructed", "engineDestructing"}},
        {"DF_RUN", DF_RUN, {"runBegin", "runEnd"}},
        {"DF_PROCESSOR_RUN", DF_PROCESSOR_RUN,
         {"processorRunBegin Initial", "processorRunEnd", "processorRunBegin Final", "processorRunEnd"}},
        {"DF_TOKEN_ADDED", DF_TOKEN_ADDED, {"tokenAdded Text after -", "tokenAdded Word after Text"}},
        {"DF_TOKEN_REMOVED", DF_TOKEN_REMOVED, {"tokenRemoved ?", "tokenRemoved ?"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh recorder per case, so each flag's lines are compared alone.
        RecordingListener recorder;
        exercise(&recorder, c.flag);
        EXPECT_EQ(recorder.calls, c.calls);
        EXPECT_TRUE(recorder.timesValid);
    }
}

TEST_F(DiagnosticsTest, AllFlagsReportTheWholeLifeInOrder)
{
    // Every flag but logging, so log lines do not interleave with the lifecycle sequence.
    exercise(&listener, ~DF_LOG);
    const Calls expected = {
        "version 1.0",
        "enumerations TokenType ResourceType ProcessorType SeverityType ActionType",
        "idGeneratorInitBegin",
        "idGeneratorInitEnd",
        "engineConstructed",
        "processorInitBegin Initial",
        "processorInitEnd",
        "processorInitBegin Final",
        "processorInitEnd",
        "runBegin",
        "processorRunBegin Initial",
        "tokenAdded Text after -",
        "tokenAdded Word after Text",
        "processorRunEnd",
        "processorRunBegin Final",
        "tokenRemoved Text",
        "tokenRemoved Word",
        "processorRunEnd",
        "runEnd",
        "processorReleaseBegin Initial",
        "processorReleaseEnd",
        "processorReleaseBegin Final",
        "processorReleaseEnd",
        "processorInitBegin Initial",
        "processorInitEnd",
        "processorInitBegin Final",
        "processorInitEnd",
        "engineDestructing",
    };
    EXPECT_EQ(listener.calls, expected);
    EXPECT_EQ(listener.added, (Calls{"Text(value=а)", "Word(value=б, case=Lower, formsList=)"}));
}

// Configuration, text runs and speech of a whole engine: flags 0 call
// nothing, each flag its own calls at their places.
TEST_F(DiagnosticsTest, AWholeEngineMakesTheCallsOfEachFlagAtTheirPlaces)
{
    speak(&listener, 0);
    EXPECT_EQ(listener.calls, Calls{});

    struct Case
    {
        const char* name;
        int flag;
        Calls calls;
    };
    // Only the Russian processors are released, when Belarusian replaces them; the expected lines
    // hold no release of the Belarusian ones before engineDestructing. Processor runs follow the
    // Belarusian configuration because the run comes after it.
    const Case cases[] = {
        {"DF_CONFIG", DF_CONFIG, {"configBegin", "configEnd", "configBegin", "configEnd"}},
        {"DF_RESOURCE_INIT", DF_RESOURCE_INIT,
         concatenated({resourceCalls("ru"), resourceCalls("be")})},
        {"DF_PROCESSOR_INIT", DF_PROCESSOR_INIT,
         concatenated({processorCalls("ru", "processorInit"), processorCalls("be", "processorInit")})},
        {"DF_PROCESSOR_RELEASE", DF_PROCESSOR_RELEASE, processorCalls("ru", "processorRelease")},
        {"DF_RUN", DF_RUN, {"runBegin", "runEnd"}},
        {"DF_PROCESSOR_RUN", DF_PROCESSOR_RUN, processorCalls("be", "processorRun")},
        {"DF_LIFETIME", DF_LIFETIME, {"engineConstructed", "engineDestructing"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingListener recorder;
        speak(&recorder, c.flag);
        EXPECT_EQ(recorder.calls, c.calls);
        EXPECT_TRUE(recorder.timesValid);
    }
}

TEST_F(DiagnosticsTest, AWholeEngineReportsItsLifeInOrder)
{
    // Log and token callbacks are left out here; ATextRunRemovesEveryTokenItAdds and the log tests
    // check them.
    speak(&listener, ~(DF_LOG | DF_TOKEN_ADDED | DF_TOKEN_REMOVED));
    const Calls expected = concatenated({
        {"version 1.0", "enumerations TokenType ResourceType ProcessorType SeverityType ActionType",
         "idGeneratorInitBegin", "idGeneratorInitEnd", "engineConstructed", "configBegin"},
        resourceCalls("ru"),
        processorCalls("ru", "processorInit"),
        {"configEnd", "configBegin"},
        resourceCalls("be"),
        processorCalls("ru", "processorRelease"),
        processorCalls("be", "processorInit"),
        {"configEnd", "runBegin"},
        processorCalls("be", "processorRun"),
        // Speech is synthesised without calls of its own.
        {"runEnd", "engineDestructing"},
    });
    EXPECT_EQ(listener.calls, expected);
}

// The text token comes first; the label-to-speech processor removes every
// token that is left, so the final processor finds none.
TEST_F(DiagnosticsTest, ATextRunRemovesEveryTokenItAdds)
{
    speak(&listener, DF_TOKEN_ADDED | DF_TOKEN_REMOVED | DF_PROCESSOR_RUN);
    ASSERT_FALSE(listener.added.empty());
    EXPECT_EQ(listener.added.front(), "Text(value=Мова.)");
    // rfind with position 0 is a prefix test: it returns 0 only when the line starts with
    // "tokenAdded".
    const auto firstAdded = std::find_if(listener.calls.begin(), listener.calls.end(),
                                         [](const std::string& call) { return call.rfind("tokenAdded", 0) == 0; });
    ASSERT_NE(firstAdded, listener.calls.end());
    EXPECT_EQ(*firstAdded, "tokenAdded Text after -");
    const auto removed = std::count_if(listener.calls.begin(), listener.calls.end(),
                                       [](const std::string& call) { return call.rfind("tokenRemoved", 0) == 0; });
    // Every token the run adds must also be removed.
    EXPECT_EQ(static_cast<std::size_t>(removed), listener.added.size());
    // The run must end with the Final processor making no token calls, and the line before it
    // (checked below) must be a removal. For example "... tokenRemoved X", "processorRunEnd",
    // "processorRunBegin Final", "processorRunEnd".
    const Calls end = {"processorRunEnd", "processorRunBegin Final", "processorRunEnd"};
    ASSERT_GT(listener.calls.size(), end.size());
    EXPECT_EQ(Calls(listener.calls.end() - 3, listener.calls.end()), end);
    EXPECT_EQ(listener.calls[listener.calls.size() - 4].rfind("tokenRemoved", 0), 0u);
}

TEST_F(DiagnosticsTest, EnumerationsListEveryValueNameInOrder)
{
    exercise(&listener, DF_ENUMERATIONS);
    const auto& values = listener.enumerationValues;
    // Exactly five enumerations; the value counts below are fixed, so adding or removing a value
    // changes them.
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values.at("TokenType").size(), 32u);
    EXPECT_EQ(values.at("TokenType").front(), "Text");
    EXPECT_EQ(values.at("TokenType").back(), "SubLmTagEnd");
    EXPECT_EQ(values.at("ResourceType").size(), 16u);
    EXPECT_EQ(values.at("ResourceType").front(), "SimpleDictionary");
    EXPECT_EQ(values.at("ResourceType").back(), "AbbreviationDictionary");
    EXPECT_EQ(values.at("ProcessorType").size(), 35u);
    EXPECT_EQ(values.at("ProcessorType").front(), "Initial");
    EXPECT_EQ(values.at("ProcessorType").back(), "AbbreviationExpansion");
    EXPECT_EQ(values.at("SeverityType"), (Calls{"Info", "Warning", "Error"}));
    EXPECT_EQ(values.at("ActionType"), (Calls{"AddAfter", "Remove"}));
}

TEST_F(DiagnosticsTest, LogMessagesAreForwardedWithTheirHeaderWhileAnOperationRuns)
{
    exercise(&listener, DF_LOG);
    // With only DF_LOG set, every recorded call must be a log message.
    for (const std::string& call : listener.calls)
        EXPECT_EQ(call, "logMessage");
    const std::vector<std::pair<SeverityType, std::string>> expected = {
        {SEVERITY_INFO, "[INF][Aggregator] Aggregator construct"},
        {SEVERITY_INFO, "[INF][Aggregator] Aggregator init processor: Initial"},
        {SEVERITY_INFO, "[INF][Initial] construct"},
        {SEVERITY_INFO, "[INF][Aggregator] Aggregator run"},
        {SEVERITY_INFO, "[INF][Initial] InitialProcessor begin"},
        {SEVERITY_INFO, "[INF][Final] FinalProcessor end"},
        {SEVERITY_INFO, "[INF][Aggregator] Aggregator release processor: Final"},
        {SEVERITY_INFO, "[INF][Aggregator] Aggregator destruct"},
    };
    // The expected messages appear in this order among all forwarded ones.
    auto next = listener.logged.begin();
    for (const auto& message : expected)
    {
        // Each search starts at the previous match, so the expected messages must appear in this
        // order. Once one is missing, next stays at end and every later message is reported
        // missing as well.
        next = std::find(next, listener.logged.end(), message);
        EXPECT_NE(next, listener.logged.end()) << message.second;
    }
}

TEST_F(DiagnosticsTest, AnAssertionInARunIsForwardedBeforeTheExceptionLeaves)
{
    auto aggregator = makeAggregator(&listener, DF_LOG);
    aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));
    TokenDescriptionList input = descriptions();
    // A token of type Bogus, which makes the run fail with the failure text "isOk".
    input.push_back(description("Bogus", {{"value", "x"}}));
    // Drops the construction and pipeline messages, so the last logged message comes from the
    // failing run.
    listener.logged.clear();

    EXPECT_EQ(failureText([&] { roundTrip(*aggregator, input); }), "isOk");

    ASSERT_FALSE(listener.logged.empty());
    const auto& last = listener.logged.back();
    EXPECT_EQ(last.first, SEVERITY_ERROR);
    // The forwarded report must begin with the error header and, below, carry the assertion's
    // message line.
    EXPECT_EQ(last.second.rfind("[ERR][Base] Assertion failed. \n", 0), 0u) << last.second;
    EXPECT_NE(last.second.find("    msg:  isOk\n"), std::string::npos) << last.second;
}

TEST_F(DiagnosticsTest, OnlyMessagesOfAggregatorOperationsAreForwardedAndNeverTheListenersOwn)
{
    listener.logFromListener = true;
    auto aggregator = makeAggregator(&listener, DF_LOG);
    // Messages logged while constructing are forwarded; this count is the baseline.
    const std::size_t forwarded = listener.logged.size();
    EXPECT_GT(forwarded, 0u);

    // Logging outside any aggregator operation must not reach the listener.
    EntityLog(env.allocator, "Host").info() << "between operations";
    EXPECT_EQ(listener.logged.size(), forwarded);

    // Destruction forwards more messages, and each one makes the listener log "seen" from inside
    // its callback.
    aggregator.reset();
    // None of the forwarded messages may be the listener's own "seen".
    for (const auto& message : listener.logged)
        EXPECT_EQ(message.second.find("seen"), std::string::npos) << message.second;
    // What the listener logged reached the log all the same.
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "seen"));
}

}
