#pragma once

#include <core/data/token_description.h>

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace veltra {

// The token dump format, written by --dump tokens and read by --tokens: one
// token per line, its type name, then for each leaf a TAB and name=value.
// Backslash, TAB, CR and LF in the type name, leaf names and values are
// written as \\, \t, \r and \n. A leaf's name ends at its first '=' (the
// engine's leaf names have none).
void writeTokenDump(const tts::engine::TokenDescriptionList& tokens, std::ostream& out);

// One token's line of the dump, without its line break.
std::string tokenDumpLine(const tts::engine::TokenDescription& token);

// A dump line that cannot be read back; the message starts with "line N: ".
class TokenDumpError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Appends the tokens of a dump to `tokens`, made with the list's allocator.
// Empty lines at the end are ignored. Throws TokenDumpError for the first
// line that is not valid UTF-8, holds a NUL byte, is empty, has an empty
// type name or one that names no token type, an unknown escape, a leaf
// without '=' or without a name, or a leaf named twice.
void readTokenDump(std::istream& in, tts::engine::TokenDescriptionList& tokens);

std::string escapeDumpValue(const std::string& value);
// The inverse of escapeDumpValue; throws std::invalid_argument for a
// backslash that starts no escape.
std::string unescapeDumpValue(const std::string& text);

}
