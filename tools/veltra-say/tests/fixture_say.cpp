/*
 * Runs veltra-say against the fixture database for the tests. say puts --db in front of the
 * arguments. The two pipeline helpers build a token-dump command for a named pipeline, and feed it
 * either text or, with --tokens -, a token dump on standard input.
 */
#include "fixture_say.h"

namespace veltra { namespace test {

namespace {

std::vector<std::string> dumpArguments(const std::string& pipeline, const std::vector<std::string>& options)
{
    std::vector<std::string> arguments = {"--pipeline", pipeline, "--dump", "tokens"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

}

ToolResult say(std::vector<std::string> arguments, const std::string& input)
{
    // Put in front, so the caller's arguments follow it; a later --db would replace this database,
    // because parseOptions keeps the last one.
    arguments.insert(arguments.begin(), {"--db", VELTRA_FIXTURE_DB});
    return runTool(VELTRA_SAY, arguments, input);
}

ToolResult pipelineTokens(const std::string& pipeline, const std::vector<std::string>& options,
                          const std::string& text)
{
    return say(dumpArguments(pipeline, options), text);
}

ToolResult pipelineTokensFromDump(const std::string& pipeline, const std::vector<std::string>& options,
                                  const std::string& dump)
{
    std::vector<std::string> arguments = dumpArguments(pipeline, options);
    // "-" makes the tool read the dump from standard input, which say fills with `dump`.
    arguments.insert(arguments.end(), {"--tokens", "-"});
    return say(arguments, dump);
}

} }
