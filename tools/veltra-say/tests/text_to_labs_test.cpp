// Labels through the command-line tool (--dump labels, pipeline
// "TextToLabs") against the fixture database: one label line per phoneme
// and pause, in the layout the voice reads.
#include "fixture_say.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

using veltra::test::linesOf;
using veltra::test::say;
using veltra::test::ToolResult;

namespace {

// The label fields in order, each with the separator in front of it.
const std::pair<const char*, const char*> kLabelFields[] = {
    {"p1", ""},    {"p2", "^"},   {"p3", "-"},   {"p4", "+"},   {"p5", "="},   {"p6", "@"},   {"p7", "_"},
    {"a1", "/A:"}, {"a2", "_"},   {"a3", "_"},   {"b1", "/B:"}, {"b2", "-"},   {"b3", "-"},   {"b4", "@"},
    {"b5", "-"},   {"b6", "&"},   {"b7", "-"},   {"b8", "#"},   {"b9", "-"},   {"b10", "$"},  {"b11", "-"},
    {"b12", "!"},  {"b13", "-"},  {"b14", ";"},  {"b15", "-"},  {"b16", "|"},  {"c1", "/C:"}, {"c2", "+"},
    {"c3", "+"},   {"d1", "/D:"}, {"d2", "_"},   {"e1", "/E:"}, {"e2", "+"},   {"e3", "@"},   {"e4", "+"},
    {"e5", "&"},   {"e6", "+"},   {"e7", "#"},   {"e8", "+"},   {"f1", "/F:"}, {"f2", "_"},   {"g1", "/G:"},
    {"g2", "_"},   {"h1", "/H:"}, {"h2", "="},   {"h3", "\xCB\x86"}, {"h4", "="}, {"h5", "|"}, {"i1", "/I:"},
    {"i2", "_"},   {"j1", "/J:"}, {"j2", "+"},   {"j3", "-"},
};

// The fields of a label line by name; empty when the line is not in the
// label layout.
std::map<std::string, std::string> labelFields(const std::string& line)
{
    static const std::regex layout = [] {
        std::string pattern;
        for (const auto& field : kLabelFields)
            pattern += std::regex_replace(field.second, std::regex(R"([\^$+|?*.()\[\]{}\\])"), R"(\$&)") + "([^/]*?)";
        return std::regex(pattern);
    }();
    std::map<std::string, std::string> fields;
    std::smatch match;
    if (!std::regex_match(line, match, layout))
        return fields;
    for (std::size_t i = 0; i < std::size(kLabelFields); ++i)
        fields[kLabelFields[i].first] = match[i + 1];
    return fields;
}

ToolResult labels(const std::string& text)
{
    return say({"--dump", "labels"}, text);
}

// The named fields of every label, one line per label: "p3=m b1=1 ...".
std::vector<std::string> selectedFields(const std::vector<std::string>& lines, const std::vector<std::string>& names)
{
    std::vector<std::string> selected;
    for (const std::string& line : lines)
    {
        const auto fields = labelFields(line);
        EXPECT_FALSE(fields.empty()) << line;
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : " ") + name + "=" + (fields.empty() ? "?" : fields.at(name));
        selected.push_back(text);
    }
    return selected;
}

// A pause label has no syllable, group, syntagma or phrase: only its
// phoneme context differs from one pause to another.
const char* const kPauseFields = "/A:0_0_x/B:0-0-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:0+0+x/D:x_x/E:x+x@x+x&x+x#x+x/F:x_x"
                                 "/G:x_x/H:x=x\xCB\x86x=x|NONE/I:x_x/J:x+x-x";

TEST(TextToLabsThroughTheTool, OneWordGivesExactlyItsLabels)
{
    const ToolResult result = labels("Мама");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.err.empty()) << result.err;
    EXPECT_EQ(linesOf(result.out),
              (std::vector<std::string>{
                  std::string("x^x-pau+m=aa@x_x") + kPauseFields,
                  "x^pau-m+aa=m@1_2/A:0_0_x/B:1-1-2@1-2&1-2#1-1$1-1!2-3;2-3|aa/C:0+0+2/D:x_x/E:content+2@1+1&1+1#2+0"
                  "/F:x_x/G:x_x/H:1=x\xCB\x86" "1=1|NONE/I:x_x/J:2+1-1",
                  "pau^m-aa+m=ay@2_1/A:0_0_x/B:1-1-2@1-2&1-2#1-1$1-1!2-3;2-3|aa/C:0+0+2/D:x_x/E:content+2@1+1&1+1#2+0"
                  "/F:x_x/G:x_x/H:1=x\xCB\x86" "1=1|NONE/I:x_x/J:2+1-1",
                  "m^aa-m+ay=pau@1_2/A:1_1_2/B:0-0-2@2-1&2-1#1-0$1-0!1-2;1-2|ay/C:0+0+x/D:x_x/E:content+2@1+1&1+1#2+0"
                  "/F:x_x/G:x_x/H:1=x\xCB\x86" "1=1|NONE/I:x_x/J:2+1-1",
                  "aa^m-ay+pau=x@2_1/A:1_1_2/B:0-0-2@2-1&2-1#1-0$1-0!1-2;1-2|ay/C:0+0+x/D:x_x/E:content+2@1+1&1+1#2+0"
                  "/F:x_x/G:x_x/H:1=x\xCB\x86" "1=1|NONE/I:x_x/J:2+1-1",
                  std::string("m^ay-pau+x=x@x_x") + kPauseFields,
              }));
}

// A proclitic and its word form one accent group of three syllables,
// stressed on the last (the dictionary stresses дому on у).
TEST(TextToLabsThroughTheTool, AnAccentGroupOfTwoWords)
{
    const ToolResult result = labels("на дому");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(selectedFields(linesOf(result.out), {"p3", "b1", "b3", "b4", "b5", "b12", "b13", "e2", "e3", "e4", "h1", "j1", "j2", "j3"}),
              (std::vector<std::string>{
                  "p3=pau b1=0 b3=x b4=x b5=x b12=x b13=x e2=x e3=x e4=x h1=x j1=x j2=x j3=x",
                  "p3=n b1=0 b3=2 b4=1 b5=3 b12=2 b13=2 e2=3 e3=1 e4=1 h1=1 j1=3 j2=1 j3=1",
                  "p3=a b1=0 b3=2 b4=1 b5=3 b12=2 b13=2 e2=3 e3=1 e4=1 h1=1 j1=3 j2=1 j3=1",
                  "p3=d b1=0 b3=2 b4=2 b5=2 b12=3 b13=1 e2=3 e3=1 e4=1 h1=1 j1=3 j2=1 j3=1",
                  "p3=a b1=0 b3=2 b4=2 b5=2 b12=3 b13=1 e2=3 e3=1 e4=1 h1=1 j1=3 j2=1 j3=1",
                  "p3=m b1=1 b3=2 b4=3 b5=1 b12=4 b13=2 e2=3 e3=1 e4=1 h1=1 j1=3 j2=1 j3=1",
                  "p3=uu b1=1 b3=2 b4=3 b5=1 b12=4 b13=2 e2=3 e3=1 e4=1 h1=1 j1=3 j2=1 j3=1",
                  "p3=pau b1=0 b3=x b4=x b5=x b12=x b13=x e2=x e3=x e4=x h1=x j1=x j2=x j3=x",
              }));
}

// One pause between two syntagmas, two between two phrases; the
// neighbouring syntagma and group fields and the stress distances reach
// across both borders.
TEST(TextToLabsThroughTheTool, PausesBetweenSyntagmasAndPhrases)
{
    const std::vector<std::string> names = {"p3", "b1", "b12", "b13", "d1", "f1", "g1", "h1", "h3", "h4", "i1", "j1", "j2", "j3"};
    const std::string pause = "p3=pau b1=0 b12=x b13=x d1=x f1=x g1=x h1=x h3=x h4=x i1=x j1=x j2=x j3=x";

    const ToolResult syntagmas = labels("Да, конечно.");
    EXPECT_EQ(syntagmas.status, 0) << syntagmas.err;
    EXPECT_EQ(selectedFields(linesOf(syntagmas.out), names),
              (std::vector<std::string>{
                  pause,
                  "p3=d b1=1 b12=2 b13=2 d1=x f1=content g1=x h1=1 h3=1 h4=2 i1=1 j1=4 j2=2 j3=2",
                  "p3=aa b1=1 b12=2 b13=2 d1=x f1=content g1=x h1=1 h3=1 h4=2 i1=1 j1=4 j2=2 j3=2",
                  pause,
                  "p3=k b1=0 b12=1 b13=1 d1=content f1=x g1=1 h1=1 h3=2 h4=1 i1=x j1=4 j2=2 j3=2",
                  "p3=a b1=0 b12=1 b13=1 d1=content f1=x g1=1 h1=1 h3=2 h4=1 i1=x j1=4 j2=2 j3=2",
                  "p3=nn b1=1 b12=2 b13=3 d1=content f1=x g1=1 h1=1 h3=2 h4=1 i1=x j1=4 j2=2 j3=2",
                  "p3=ee b1=1 b12=2 b13=3 d1=content f1=x g1=1 h1=1 h3=2 h4=1 i1=x j1=4 j2=2 j3=2",
                  "p3=ch b1=0 b12=1 b13=2 d1=content f1=x g1=1 h1=1 h3=2 h4=1 i1=x j1=4 j2=2 j3=2",
                  "p3=n b1=0 b12=1 b13=2 d1=content f1=x g1=1 h1=1 h3=2 h4=1 i1=x j1=4 j2=2 j3=2",
                  "p3=ay b1=0 b12=1 b13=2 d1=content f1=x g1=1 h1=1 h3=2 h4=1 i1=x j1=4 j2=2 j3=2",
                  pause,
              }));
    // The pause between the syntagmas, whole.
    EXPECT_EQ(linesOf(syntagmas.out).at(3), std::string("d^aa-pau+k=a@x_x") + kPauseFields);

    const ToolResult phrases = labels("Мама. Мама.");
    EXPECT_EQ(phrases.status, 0) << phrases.err;
    EXPECT_EQ(selectedFields(linesOf(phrases.out), names),
              (std::vector<std::string>{
                  pause,
                  "p3=m b1=1 b12=2 b13=2 d1=x f1=content g1=x h1=1 h3=1 h4=1 i1=1 j1=2 j2=1 j3=1",
                  "p3=aa b1=1 b12=2 b13=2 d1=x f1=content g1=x h1=1 h3=1 h4=1 i1=1 j1=2 j2=1 j3=1",
                  "p3=m b1=0 b12=1 b13=1 d1=x f1=content g1=x h1=1 h3=1 h4=1 i1=1 j1=2 j2=1 j3=1",
                  "p3=ay b1=0 b12=1 b13=1 d1=x f1=content g1=x h1=1 h3=1 h4=1 i1=1 j1=2 j2=1 j3=1",
                  pause,
                  pause,
                  "p3=m b1=1 b12=2 b13=3 d1=content f1=x g1=1 h1=1 h3=1 h4=1 i1=x j1=2 j2=1 j3=1",
                  "p3=aa b1=1 b12=2 b13=3 d1=content f1=x g1=1 h1=1 h3=1 h4=1 i1=x j1=2 j2=1 j3=1",
                  "p3=m b1=0 b12=1 b13=2 d1=content f1=x g1=1 h1=1 h3=1 h4=1 i1=x j1=2 j2=1 j3=1",
                  "p3=ay b1=0 b12=1 b13=2 d1=content f1=x g1=1 h1=1 h3=1 h4=1 i1=x j1=2 j2=1 j3=1",
                  pause,
              }));
}

TEST(TextToLabsThroughTheTool, TokenInputGivesLabelsToo)
{
    // A text token is what a text becomes.
    const ToolResult fromTokens = say({"--dump", "labels", "--tokens", "-"}, "Text\tvalue=Мама\n");
    EXPECT_EQ(fromTokens.status, 0) << fromTokens.err;
    EXPECT_EQ(fromTokens.out, labels("Мама").out);

    // Without a phrase only the two pauses of the outer frame are left.
    const std::vector<std::string> outerPauses = {std::string("x^x-pau+pau=x@x_x") + kPauseFields,
                                                  std::string("x^pau-pau+x=x@x_x") + kPauseFields};
    const ToolResult noPhrase = say({"--dump", "labels", "--tokens", "-"}, "Position\tvalue=0\n");
    EXPECT_EQ(noPhrase.status, 0) << noPhrase.err;
    EXPECT_EQ(linesOf(noPhrase.out), outerPauses);
    EXPECT_EQ(linesOf(labels("").out), outerPauses);
}

// Belarusian runs its own letter-to-phoneme conversion (no Russian phoneme
// replacement): дз before е is the soft affricate, after the apostrophe я
// gives j aa and м stays hard and closes the first syllable, and the question
// ends in a pause.
TEST(TextToLabsThroughTheTool, BelarusianLabels)
{
    const ToolResult result = say({"--lang", "be", "--dump", "labels"}, "Дзе сям'я?");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(selectedFields(linesOf(result.out), {"p3", "b1"}),
              (std::vector<std::string>{"p3=pau b1=0", "p3=dzz b1=1", "p3=ee b1=1", "p3=ss b1=0", "p3=a b1=0",
                                        "p3=m b1=0", "p3=j b1=1", "p3=aa b1=1", "p3=pau b1=0"}));
}

} // namespace
