/*
 * Converts engine token lists to and from a line-oriented text dump, and escapes the values
 * written into it. writeTokenDump builds each line through tokenDumpLine, escaping type, names and
 * values with escapeDumpValue; readTokenDump splits each line at TABs, unescapes the pieces and
 * appends one token per line. Problems inside a line are raised as the internal BadLine and turned
 * by readTokenDump into TokenDumpError with the line number in front.
 */
#include "token_dump.h"

#include <base/enum.h>
#include <core/data/token_type.h>

#include <utf8.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace veltra {

namespace {

const char kEscape = '\\';
const char kLeafSeparator = '\t';
const char kNameEnd = '=';

// A character that the dump writes escaped, and the letter that names it
// after the backslash.
struct Escape
{
    char character;
    char name;
};

// Both escapeDumpValue and unescapeDumpValue scan this table, so an entry added here is written
// and read alike.
const Escape kEscapes[] = {
    {'\\', '\\'},
    {'\t', 't'},
    {'\r', 'r'},
    {'\n', 'n'},
};

// What is wrong with one line; the reader adds the line number.
class BadLine : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

using Leaf = std::pair<std::string, std::string>;

std::vector<std::string> splitAtTabs(const std::string& line)
{
    // Starting with one piece means a line without TABs yields only the type, and a trailing TAB
    // yields a final empty piece, which readLeaf then rejects for its missing '='.
    std::vector<std::string> pieces(1);
    for (const char c : line)
    {
        if (c == kLeafSeparator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// Turns unescaping errors into BadLine so that readTokenDump can put the line number in front.
std::string unescapeOnLine(const std::string& text)
{
    try
    {
        return unescapeDumpValue(text);
    }
    catch (const std::invalid_argument& e)
    {
        throw BadLine(e.what());
    }
}

Leaf readLeaf(const std::string& text)
{
    // The first '=' splits, so the value keeps any later ones: "a=b=c" gives name "a" and value
    // "b=c".
    const std::size_t nameEnd = text.find(kNameEnd);
    if (nameEnd == std::string::npos)
        throw BadLine("leaf without '=': '" + text + "'");
    Leaf leaf(unescapeOnLine(text.substr(0, nameEnd)), unescapeOnLine(text.substr(nameEnd + 1)));
    if (leaf.first.empty())
        throw BadLine("leaf without a name: '" + text + "'");
    return leaf;
}

void readLine(const std::string& line, tts::engine::TokenDescriptionList& tokens)
{
    using namespace tts::engine;
    // Checked on the raw line; unescaping can only produce backslash, TAB, CR and LF, so no escape
    // brings in a NUL later.
    if (!utf8::is_valid(line.begin(), line.end()))
        throw BadLine("not valid UTF-8");
    if (line.find('\0') != std::string::npos)
        throw BadLine("a NUL byte");

    const std::vector<std::string> pieces = splitAtTabs(line);
    const std::string type = unescapeOnLine(pieces.front());
    if (type.empty())
        throw BadLine("empty type name");
    bool isOk = false;
    // Only the success flag is used; the token is built from the type's name below.
    enumeration::fromString<TokenType>(type.c_str(), isOk);
    if (!isOk)
        throw BadLine("unknown token type '" + type + "'");

    // Every leaf is parsed and checked before anything is appended, so a bad line leaves `tokens`
    // without a partial token.
    std::vector<Leaf> leaves;
    for (auto piece = std::next(pieces.begin()); piece != pieces.end(); ++piece)
    {
        Leaf leaf = readLeaf(*piece);
        if (std::any_of(leaves.begin(), leaves.end(), [&](const Leaf& other) { return other.first == leaf.first; }))
            throw BadLine("leaf '" + leaf.first + "' given twice");
        leaves.push_back(std::move(leaf));
    }

    TokenDescription& token = tokens.emplace_back(tokens.get_allocator().engineAllocator(), type.c_str());
    for (const Leaf& leaf : leaves)
        token.fields.appendLeaf(leaf.first.c_str()).value += std::string_view(leaf.second);
}

}

std::string escapeDumpValue(const std::string& value)
{
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value)
    {
        const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                         [c](const Escape& e) { return e.character == c; });
        if (escape == std::end(kEscapes))
        {
            escaped += c;
            continue;
        }
        escaped += kEscape;
        escaped += escape->name;
    }
    return escaped;
}

std::string unescapeDumpValue(const std::string& text)
{
    std::string value;
    value.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != kEscape)
        {
            value += text[i];
            continue;
        }
        // The pre-increment steps onto the escape's letter; reaching the end means the backslash
        // was the text's last character.
        if (++i == text.size())
            throw std::invalid_argument("a lone backslash at the end of '" + text + "'");
        const char name = text[i];
        const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                         [name](const Escape& e) { return e.name == name; });
        if (escape == std::end(kEscapes))
            throw std::invalid_argument(std::string("unknown escape '\\") + name + "'");
        value += escape->character;
    }
    return value;
}

std::string tokenDumpLine(const tts::engine::TokenDescription& token)
{
    std::string line = escapeDumpValue(std::string(token.type.view()));
    for (const tts::engine::DataLeaf& leaf : token.fields.leaves())
        line += kLeafSeparator + escapeDumpValue(std::string(leaf.name.view())) + kNameEnd +
                escapeDumpValue(std::string(leaf.value.view()));
    return line;
}

void writeTokenDump(const tts::engine::TokenDescriptionList& tokens, std::ostream& out)
{
    for (const tts::engine::TokenDescription& token : tokens)
        out << tokenDumpLine(token) << '\n';
}

void readTokenDump(std::istream& in, tts::engine::TokenDescriptionList& tokens)
{
    // Empty lines are an error only when a token follows them.
    std::size_t number = 0;
    std::size_t firstEmpty = 0;
    for (std::string line; std::getline(in, line);)
    {
        ++number;
        if (line.empty())
        {
            if (!firstEmpty)
                firstEmpty = number;
            continue;
        }
        if (firstEmpty)
            throw TokenDumpError("line " + std::to_string(firstEmpty) + ": empty line");
        try
        {
            readLine(line, tokens);
        }
        catch (const BadLine& e)
        {
            throw TokenDumpError("line " + std::to_string(number) + ": " + e.what());
        }
    }
}

}
