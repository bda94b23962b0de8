// The token dump format: what --dump tokens writes, --tokens reads back.
#include "../token_dump.h"

#include <base/memory/heap_allocator.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace veltra;
using namespace tts::engine;

namespace {

using Leaves = std::vector<std::pair<std::string, std::string>>;

// A token as plain strings, to build descriptions from and compare them with.
struct Token
{
    std::string type;
    // Leaf order matters: equality compares these vectors element by element, so the same leaves
    // in another order count as a different token.
    Leaves leaves;

    bool operator==(const Token& other) const { return type == other.type && leaves == other.leaves; }
};

class TokenDumpTest : public ::testing::Test
{
protected:
    // Turns plain tokens into engine descriptions drawn from the fixture's allocator; each leaf is
    // appended under its name and its text added to that leaf's value with +=.
    TokenDescriptionList describe(const std::vector<Token>& tokens)
    {
        TokenDescriptionList list{StlAllocator<TokenDescription>(allocator)};
        for (const Token& token : tokens)
        {
            TokenDescription& description = list.emplace_back(allocator, token.type.c_str());
            for (const auto& leaf : token.leaves)
                description.fields.appendLeaf(leaf.first.c_str()).value += std::string_view(leaf.second);
        }
        return list;
    }

    // The reverse of describe: copies type and leaves out of a parsed list so results compare as
    // plain strings.
    static std::vector<Token> plain(const TokenDescriptionList& list)
    {
        std::vector<Token> tokens;
        for (const TokenDescription& description : list)
        {
            Token token{std::string(description.type.view()), {}};
            for (const DataLeaf& leaf : description.fields.leaves())
                token.leaves.emplace_back(std::string(leaf.name.view()), std::string(leaf.value.view()));
            tokens.push_back(token);
        }
        return tokens;
    }

    std::string write(const std::vector<Token>& tokens)
    {
        std::ostringstream out;
        // The list from describe lives only for this call; only the text written to the stream is
        // kept.
        writeTokenDump(describe(tokens), out);
        return out.str();
    }

    std::vector<Token> read(const std::string& dump)
    {
        TokenDescriptionList list{StlAllocator<TokenDescription>(allocator)};
        std::istringstream in(dump);
        // A TokenDumpError from readTokenDump passes straight through to the caller, which
        // readFailure relies on.
        readTokenDump(in, list);
        return plain(list);
    }

    // The message of the TokenDumpError that reading `dump` throws.
    std::string readFailure(const std::string& dump)
    {
        try
        {
            read(dump);
        }
        catch (const TokenDumpError& e)
        {
            return e.what();
        }
        // No throw gives an empty message, so a case expecting an error fails and shows "".
        return "";
    }

    // Serves every description the fixture builds; the lists in describe and read take it through
    // StlAllocator.
    HeapAllocator allocator;
};

TEST(TokenDumpEscapes, EscapesOnlyTheFourSpecialCharacters)
{
    // Only backslash, TAB, CR and LF are replaced, by "\\", "\t", "\r" and "\n"; '=', quotes,
    // spaces and Cyrillic pass through unchanged.
    EXPECT_EQ(escapeDumpValue("a\\b\tc\rd\ne"), "a\\\\b\\tc\\rd\\ne");
    EXPECT_EQ(escapeDumpValue("слово = \"x\""), "слово = \"x\"");
}

TEST(TokenDumpEscapes, UnescapingUndoesEscapingAndRejectsWhatEscapingNeverWrites)
{
    // Values that already look like escapes, such as "\\n", come back unchanged because their
    // backslash is doubled on the way out.
    for (const std::string value : {"", "a\\b\tc\rd\ne", "\\n", "\\\\", "\n\n", "ёж=\\t"})
        EXPECT_EQ(unescapeDumpValue(escapeDumpValue(value)), value) << escapeDumpValue(value);
    // An escape letter outside the four, and a backslash with nothing after it, both throw
    // std::invalid_argument.
    EXPECT_THROW(unescapeDumpValue("a\\x"), std::invalid_argument);
    EXPECT_THROW(unescapeDumpValue("a\\"), std::invalid_argument);
}

// Each case is written, checked line by line, and read back to the same
// tokens.
TEST_F(TokenDumpTest, ReadingBackWhatWasWrittenGivesTheSameTokens)
{
    struct Case
    {
        const char* name;
        std::vector<Token> tokens;
        std::string dump;
    };
    // "value===" reads back as the value "==", so a leaf splits at its first '='; leaf names are
    // escaped the same way values are.
    const Case cases[] = {
        {"no tokens", {}, ""},
        {"a token without leaves", {{"PhraseStart", {}}}, "PhraseStart\n"},
        {"leaves in their order, empty values kept",
         {{"Word", {{"value", "ёлка"}, {"case", "Lower"}, {"formsList", ""}}}},
         "Word\tvalue=ёлка\tcase=Lower\tformsList=\n"},
        {"every escape", {{"Text", {{"value", "a\\b\tc\rd\ne"}}}}, "Text\tvalue=a\\\\b\\tc\\rd\\ne\n"},
        {"a backslash before a letter of an escape", {{"Text", {{"value", "\\n\\t"}}}}, "Text\tvalue=\\\\n\\\\t\n"},
        {"a value of escapes only", {{"Text", {{"value", "\n\r\t\\"}}}}, "Text\tvalue=\\n\\r\\t\\\\\n"},
        {"'=' in a value", {{"PunctuationMark", {{"value", "=="}, {"category", "*"}}}},
         "PunctuationMark\tvalue===\tcategory=*\n"},
        {"escapes in a leaf name", {{"Text", {{"a\tb\\c\nd", "v"}}}}, "Text\ta\\tb\\\\c\\nd=v\n"},
        {"several tokens",
         {{"SyntagmaStart", {{"contour", "2"}, {"pause", "(.)"}, {"canBeSplitted", "True"}, {"hasManualSyntMarkup", "False"}}},
          {"PhonemicWord", {{"value", "дом"}, {"stress", "1"}, {"isAgPrimary", "True"}}},
          {"SyntagmaEnd", {}}},
         "SyntagmaStart\tcontour=2\tpause=(.)\tcanBeSplitted=True\thasManualSyntMarkup=False\n"
         "PhonemicWord\tvalue=дом\tstress=1\tisAgPrimary=True\n"
         "SyntagmaEnd\n"},
    };
    for (const Case& c : cases)
    {
        const std::string dump = write(c.tokens);
        // The written text must match byte for byte, and parsing it must rebuild the original
        // tokens.
        EXPECT_EQ(dump, c.dump) << c.name;
        EXPECT_EQ(read(dump), c.tokens) << c.name;
    }
}

TEST_F(TokenDumpTest, EmptyLinesAtTheEndAndAMissingLastLineBreakAreFine)
{
    const std::vector<Token> two = {{"PhraseStart", {}}, {"PhraseEnd", {}}};
    // Trailing empty lines and a missing final '\n' are accepted; a lone "\n" gives no tokens.
    EXPECT_EQ(read("PhraseStart\nPhraseEnd\n\n\n"), two);
    EXPECT_EQ(read("PhraseStart\nPhraseEnd"), two);
    EXPECT_EQ(read("\n"), std::vector<Token>());
}

TEST_F(TokenDumpTest, AMalformedLineIsNamedWithItsNumber)
{
    // Every message begins with "line N:", counted from 1. An empty line inside the dump is an
    // error, and two in a row report the first; type names must match exactly, so "text" fails.
    // The NUL case builds the string with an explicit length of 15 so the embedded '\0' is kept
    // instead of ending the literal.
    const std::pair<std::string, std::string> cases[] = {
        {"Text\tvalue=a\\qb\n", "line 1: unknown escape '\\q'"},
        {"Text\tvalue=ab\\\n", "line 1: a lone backslash at the end of 'ab\\'"},
        {"PhraseStart\nPhraseEnd\nText\tvalue\n", "line 3: leaf without '=': 'value'"},
        {"Text\t=x\n", "line 1: leaf without a name: '=x'"},
        {"Text\tvalue=a\tvalue=b\n", "line 1: leaf 'value' given twice"},
        {"\tvalue=x\n", "line 1: empty type name"},
        {"PhraseStart\n\nPhraseEnd\n", "line 2: empty line"},
        {"PhraseStart\n\n\nPhraseEnd\n", "line 2: empty line"},
        {"Txet\tvalue=x\n", "line 1: unknown token type 'Txet'"},
        {"text\n", "line 1: unknown token type 'text'"},
        {"Text\tvalue=\xD0\n", "line 1: not valid UTF-8"},
        {std::string("Text\tvalue=a\0b\n", 15), "line 1: a NUL byte"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readFailure(c.first), c.second) << escapeDumpValue(c.first);
}

} // namespace
