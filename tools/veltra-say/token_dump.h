#pragma once

#include <core/data/token_description.h>

#include <ostream>
#include <string>

namespace veltra {

// One token per line: its type name, then for each leaf a TAB and
// name=value, with backslash, TAB, CR and LF in values written as \\, \t,
// \r and \n.
void writeTokenDump(const tts::engine::TokenDescriptionList& tokens, std::ostream& out);

std::string escapeDumpValue(const std::string& value);

}
