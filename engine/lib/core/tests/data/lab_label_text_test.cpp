/*
 * Checks how a LabToken writes its label line: the order of the fields and their separators, "x"
 * for values that do not apply, appending to a buffer, and the same line built from the token's
 * serialized description, which must hold every field.
 */
#include <core/data/token/lab_token.h>

#include <core_test/failure.h>
#include <core_test/token_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

class LabLabelTextTest : public test::TokenFixture
{
protected:
    // Every field holds a value of its own, so a field written in the wrong
    // place or behind the wrong separator shows.
    TokenPtr<LabToken> distinctLab()
    {
        // Each argument is distinct, so the expected line shows each one's slot: 6 and 7 follow
        // "@" and "_", booleans are written 1 and 0 as in "/A:1_0_3", and 103 to 115 fill the B
        // group in order.
        return token::make<LabToken>(env.allocator,
                                     PH_AA, PH_II, PH_OO, PH_UU, PH_YY, 6, 7,
                                     true, false, 3,
                                     false, true, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112,
                                     113, 114, 115, PH_EE,
                                     true, false, 303,
                                     text("d1"), 402,
                                     text("e1"), 502, 503, 504, 505, 506, 507, 508,
                                     text("f1"), 602,
                                     701, 702,
                                     801, 802, 803, 804, text("h5"),
                                     901, 902,
                                     1001, 1002, 1003);
    }
};

// Copies into std::string before the engine String is destroyed, so EXPECT_EQ compares the text
// rather than pointers.
std::string labelText(const LabToken& lab, AllocatorBase& allocator)
{
    String text(allocator);
    lab.appendLabelText(text);
    return text.c_str();
}

TEST_F(LabLabelTextTest, JoinsTheFieldsInOrderBehindTheirSeparators)
{
    // The literal is split after the two escaped bytes because a hex escape would otherwise also
    // take in the digits of "803".
    EXPECT_EQ(labelText(*distinctLab(), env.allocator),
              "aa^ii-oo+uu=yy@6_7/A:1_0_3/B:0-1-103@104-105&106-107#108-109$110-111!112-113;114-115|ee"
              "/C:1+0+303/D:d1_402/E:e1+502@503+504&505+506#507+508/F:f1_602/G:701_702"
              "/H:801=802\xCB\x86" "803=804|h5/I:901_902/J:1001+1002-1003");
}

// No phoneme and -1 are written "x"; the text is appended to what the
// buffer holds.
TEST_F(LabLabelTextTest, WritesXWhereAFeatureDoesNotApply)
{
    // Undefined phonemes and -1 become "x", but 0 and false stay "0": the sixth and seventh
    // arguments, -1 and 0, give "@x_0".
    const TokenPtr<LabToken> lab = token::make<LabToken>(env.allocator,
                                                         PH_UNDEFINED, PH_PAU, PH_M, PH_PAU, PH_UNDEFINED, -1, 0,
                                                         false, false, -1,
                                                         false, false, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                         -1, -1, -1, PH_UNDEFINED,
                                                         false, false, -1,
                                                         text("x"), -1,
                                                         text("x"), -1, -1, -1, -1, -1, -1, -1,
                                                         text("x"), -1,
                                                         -1, -1,
                                                         -1, -1, -1, -1, text("NONE"),
                                                         -1, -1,
                                                         -1, -1, -1);
    // The buffer already holds text, so the check shows that the label is appended after it.
    String line("label: ", env.allocator);
    lab->appendLabelText(line);
    EXPECT_STREQ(line.c_str(),
                 "label: x^pau-m+pau=x@x_0/A:0_0_x/B:0-0-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:0+0+x/D:x_x"
                 "/E:x+x@x+x&x+x#x+x/F:x_x/G:x_x/H:x=x\xCB\x86x=x|NONE/I:x_x/J:x+x-x");
}

// A label known only by its description (what a token-level run hands
// out) reads as the same line as the token, and a description that lacks a
// field fails instead of giving a short line.
TEST_F(LabLabelTextTest, ADescriptionReadsAsTheSameLineAsItsToken)
{
    const TokenPtr<LabToken> lab = distinctLab();
    DataBranch description(env.allocator);
    // serialize writes the token's fields as leaves of description, which the static
    // appendLabelText reads back.
    lab->serialize(description);
    String line(env.allocator);
    LabToken::appendLabelText(description, line);
    EXPECT_EQ(std::string(line.c_str()), labelText(*lab, env.allocator));

    DataBranch partial(env.allocator);
    // Copies every leaf except "e5", which leaves one field missing.
    for (const DataLeaf& leaf : description.leaves())
        if (leaf.name != "e5")
            partial.appendLeaf(leaf.name.c_str()).value = leaf.value;
    // A missing field fails an assertion, reported as "false", instead of producing a shorter
    // line.
    EXPECT_EQ(test::failureOf([&] {
                  String text(env.allocator);
                  LabToken::appendLabelText(partial, text);
              }),
              "false");
}

} // namespace
