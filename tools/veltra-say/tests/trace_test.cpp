// --trace: the aggregator's diagnostics calls, one line each on standard error.
#include "fixture_say.h"
#include "tool_runner.h"
#include "wav_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <regex>
#include <string>
#include <utility>
#include <vector>

using veltra::test::linesOf;
using veltra::test::readWav;
using veltra::test::say;
using veltra::test::ToolResult;

namespace {

// One line of standard error after its time stamp: the operation name, then its TAB-separated
// arguments.
struct TraceLine
{
    std::string operation;
    std::vector<std::string> arguments;
};

// The trace lines of standard error; every line must be one.
std::vector<TraceLine> traceOf(const std::string& err)
{
    // Hours, minutes and seconds with milliseconds, as "12:34:56.789", which every trace line must
    // start with.
    static const std::regex timeStamp("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]\\.[0-9]{3}");
    std::vector<TraceLine> trace;
    for (const std::string& line : linesOf(err))
    {
        // Split by hand on TAB, starting from one empty field, so "t\top" gives two fields and a
        // trailing TAB gives an empty last argument; a line without a TAB fails the check and is
        // left out.
        std::vector<std::string> fields(1);
        for (const char c : line)
        {
            if (c == '\t')
                fields.emplace_back();
            else
                fields.back() += c;
        }
        EXPECT_GE(fields.size(), 2u) << line;
        EXPECT_TRUE(std::regex_match(fields[0], timeStamp)) << line;
        if (fields.size() >= 2)
            trace.push_back({fields[1], std::vector<std::string>(fields.begin() + 2, fields.end())});
    }
    return trace;
}

// One argument of every call of the operation, in order.
std::vector<std::string> argumentsOf(const std::vector<TraceLine>& trace, const std::string& operation,
                                     std::size_t index = 0)
{
    // A call with too few arguments contributes "", so the result keeps one entry per call.
    std::vector<std::string> found;
    for (const TraceLine& line : trace)
        if (line.operation == operation)
            found.push_back(index < line.arguments.size() ? line.arguments[index] : "");
    return found;
}

// Joins pieces from index from on with TABs: {"7", "-", "Text", "value=x"} from 2 gives
// "Text\tvalue=x".
std::string joined(const std::vector<std::string>& pieces, std::size_t from)
{
    std::string text;
    for (std::size_t i = from; i < pieces.size(); ++i)
        text += (i > from ? "\t" : "") + pieces[i];
    return text;
}

// A TextToPhrases token dump of a short text, shared by the untraced and traced runs.
const std::vector<std::string> kPhrases = {"--pipeline", "TextToPhrases", "--dump", "tokens", "Мир дому."};

TEST(Trace, ListsTheAggregatorsCallsInTheOrderItMakesThem)
{
    std::vector<std::string> arguments = kPhrases;
    // --trace goes first; the traced standard output must match the untraced one, and without
    // --trace nothing reaches standard error.
    arguments.insert(arguments.begin(), "--trace");
    const ToolResult traced = say(arguments);
    ASSERT_EQ(traced.status, 0) << traced.err;
    const ToolResult plain = say(kPhrases);
    EXPECT_EQ(traced.out, plain.out);
    EXPECT_EQ(plain.err, "");

    const std::vector<TraceLine> trace = traceOf(traced.err);
    // Log messages are set aside so the fixed opening sequence of calls can be checked by index.
    std::vector<TraceLine> calls;
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(calls),
                 [](const TraceLine& line) { return line.operation != "logMessage"; });
    ASSERT_GT(calls.size(), 7u);
    const std::vector<std::string> start = {"version", "enumerations", "idGeneratorInitBegin", "idGeneratorInitEnd",
                                            "engineConstructed", "configBegin"};
    for (std::size_t i = 0; i < start.size(); ++i)
        EXPECT_EQ(calls[i].operation, start[i]);
    // version has one argument and enumerations five, the last listing the action types; calls[5]
    // is configBegin, whose arguments must include the pipeline setting.
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"1.0"});
    EXPECT_EQ(calls[1].arguments.size(), 5u);
    EXPECT_EQ(calls[1].arguments.back(), "ActionType=AddAfter,Remove");
    EXPECT_NE(std::find(calls[5].arguments.begin(), calls[5].arguments.end(), "Developer/Pipeline=TextToPhrases"),
              calls[5].arguments.end());
    EXPECT_EQ(calls.back().operation, "engineDestructing");

    // Every begin has its end, nested; every processor made runs once, in order.
    std::vector<std::string> open;
    // A stack pairs each "...Begin" with the matching "...End" by stripping the suffix, as
    // processorInitBegin with processorInitEnd; names with neither suffix, such as
    // engineDestructing, are passed over.
    for (const TraceLine& call : calls)
    {
        const std::string& op = call.operation;
        if (op.size() > 5 && op.compare(op.size() - 5, 5, "Begin") == 0)
            open.push_back(op.substr(0, op.size() - 5));
        else if (op.size() > 3 && op.compare(op.size() - 3, 3, "End") == 0)
        {
            ASSERT_FALSE(open.empty()) << op;
            EXPECT_EQ(open.back() + "End", op);
            open.pop_back();
        }
    }
    EXPECT_TRUE(open.empty());
    // processorInitBegin gives the type, then the name.
    const std::vector<std::string> processors = argumentsOf(calls, "processorInitBegin", 1);
    ASSERT_GT(processors.size(), 2u);
    EXPECT_EQ(processors.front(), "Initial");
    EXPECT_EQ(processors.back(), "Final");
    // Run order must equal init order, Initial first and Final last, so each processor made runs
    // once.
    EXPECT_EQ(argumentsOf(calls, "processorRunBegin"), processors);
    const std::vector<std::string> resources = argumentsOf(calls, "resourceInitBegin", 1);
    EXPECT_NE(std::find(resources.begin(), resources.end(), "AGRightJoinDict"), resources.end());

    // Replaying the token additions and removals gives, when the final
    // processor starts, the very tokens the dump prints, and leaves nothing.
    std::list<std::pair<std::string, std::string>> tokens;
    bool sawFirstToken = false;
    bool comparedAtFinal = false;
    for (const TraceLine& call : calls)
    {
        // Linear search by token id, which is argument 0 of both operations.
        const auto byId = [&](const std::string& id) {
            return std::find_if(tokens.begin(), tokens.end(), [&](const auto& token) { return token.first == id; });
        };
        // tokenAdded arguments are the new id, the id it follows or "-" for the front, then the
        // dump line split at its TABs; the first token holds the whole input text.
        if (call.operation == "tokenAdded")
        {
            ASSERT_GE(call.arguments.size(), 3u);
            if (!sawFirstToken)
            {
                EXPECT_EQ(joined(call.arguments, 1), "-\tText\tvalue=Мир дому.");
            }
            sawFirstToken = true;
            auto place = tokens.begin();
            if (call.arguments[1] != "-")
            {
                place = byId(call.arguments[1]);
                ASSERT_NE(place, tokens.end()) << "added after an unknown token " << call.arguments[1];
                ++place;
            }
            // Inserts at the front when the predecessor is "-", otherwise just after that token.
            tokens.insert(place, {call.arguments[0], joined(call.arguments, 2)});
        }
        else if (call.operation == "tokenRemoved")
        {
            const auto token = byId(call.arguments.at(0));
            ASSERT_NE(token, tokens.end()) << "removed an unknown token " << call.arguments[0];
            tokens.erase(token);
        }
        else if (call.operation == "processorRunBegin" && call.arguments.at(0) == "Final")
        {
            std::string dump;
            for (const auto& token : tokens)
                dump += token.second + "\n";
            EXPECT_EQ(dump, plain.out);
            comparedAtFinal = true;
        }
    }
    EXPECT_TRUE(sawFirstToken);
    EXPECT_TRUE(comparedAtFinal);
    // By the end every token has been removed again.
    EXPECT_TRUE(tokens.empty());

    // Log messages come as they are written, between the calls.
    const auto run = std::find_if(trace.begin(), trace.end(), [](const TraceLine& line) {
        return line.operation == "logMessage" &&
               line.arguments == std::vector<std::string>{"Info", "[INF][Aggregator] Aggregator run"};
    });
    ASSERT_NE(run, trace.end());
    EXPECT_EQ(std::next(run)->operation, "runBegin");
}

TEST(Trace, SpeechStaysApartFromTheTrace)
{
    const char* const text = "Мама ушла домой.";
    // The same text is spoken without and with --trace; the WAV samples on standard output must
    // match, so the trace never mixes into the audio.
    const ToolResult plain = say({"--engine-only", text});
    const ToolResult traced = say({"--trace", text});
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(traced.status, 0) << traced.err;
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(readWav(traced.out).sampleBytes, readWav(plain.out).sampleBytes);
    const std::vector<std::string> processors = argumentsOf(traceOf(traced.err), "processorRunBegin");
    // The speech stage shows in the trace as a processor run named LabToSpeech.
    EXPECT_NE(std::find(processors.begin(), processors.end(), "LabToSpeech"), processors.end());
}

// Texts with TABs and line breaks stay on their line, escaped as in the dump.
TEST(Trace, EveryCallStaysOnOneLine)
{
    // The text holds a TAB and a line break; the first tokenAdded line must show them as "\t" and
    // "\n" escapes, just as the dump writes them.
    const ToolResult traced = say({"--trace", "--pipeline", "TextToPhrases", "--dump", "tokens", "Мир\tдому.\nКот."});
    EXPECT_EQ(traced.status, 0) << traced.err;
    const std::vector<TraceLine> trace = traceOf(traced.err);
    const auto first = std::find_if(trace.begin(), trace.end(),
                                    [](const TraceLine& line) { return line.operation == "tokenAdded"; });
    ASSERT_NE(first, trace.end());
    EXPECT_EQ(joined(first->arguments, 2), "Text\tvalue=Мир\\tдому.\\nКот.");
}

}
