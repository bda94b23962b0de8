#pragma once

#include "options.h"

#include <string>

namespace veltra {

// Where speech goes: the -o path ("-" for standard output), or standard
// output when no -o is given and standard output is not a terminal. Throws
// UsageError when it is a terminal, which binary audio would only garble.
std::string speechOutputPath(const Options& options, bool standardOutputIsTerminal);

}
