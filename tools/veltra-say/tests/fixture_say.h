#pragma once

#include "tool_runner.h"

#include <string>
#include <vector>

namespace veltra { namespace test {

// veltra-say run against the fixture database.
ToolResult say(std::vector<std::string> arguments, const std::string& input = "");

// The token dump of `text` (given on standard input) through `pipeline`,
// with the further options.
ToolResult pipelineTokens(const std::string& pipeline, const std::vector<std::string>& options,
                          const std::string& text);

// The same for a token dump read with --tokens from standard input.
ToolResult pipelineTokensFromDump(const std::string& pipeline, const std::vector<std::string>& options,
                                  const std::string& dump);

} }
