/*
 * Tests DataBranch, a named tree that holds leaves (a name and a String value) and child branches.
 * It also tests the OStringStream and IStringStream adapters that write and read typed leaf
 * values. Entries are appended; appending a second entry of the same kind and name fails. findLeaf
 * and findBranch log an error and fail on a missing name, while tryToFindLeaf and tryToFindBranch
 * return null. Equality ignores the order in which entries were appended but compares their
 * content. The fixture's messageOf turns a failing call into its exception text.
 */
#include <base/data_branch.h>
#include <base/exception.h>
#include <base/string/istring_stream.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

using namespace tts::engine;

namespace {

class DataBranchTest : public ::testing::Test
{
protected:
    test::EngineEnvironment env;

    // Captureless lambdas convert to this function pointer. The result is the Exception text, or
    // an empty string when the call returned normally, so each failing call can be checked with
    // one string comparison.
    std::string messageOf(void (*call)(DataBranch&), DataBranch& branch)
    {
        try
        {
            call(branch);
        }
        catch (const Exception& e)
        {
            return e.what();
        }
        return "";
    }
};

TEST_F(DataBranchTest, BuildsAndFindsByName)
{
    DataBranch root(env.allocator, "Config");
    // The temporary stream formats what is shifted into it into the leaf's value String.
    OStringStream(root.appendLeaf("Language").value) << "ru";
    DataBranch& developer = root.appendBranch("Developer");
    DataBranch& user = root.appendBranch("User");
    OStringStream(developer.appendLeaf("Pipeline").value) << "TextToSpeech";
    // The double 1.5 is stored as the text "1.5", which is what the check on the Rate leaf below
    // reads back.
    OStringStream(user.appendLeaf("Rate").value) << 1.5;
    // A leaf and a branch may share a name.
    root.appendLeaf("User");

    EXPECT_EQ(root.name(), "Config");
    EXPECT_EQ(root.findLeaf("Language").value, "ru");
    EXPECT_EQ(root.findBranch("Developer").findLeaf("Pipeline").value, "TextToSpeech");
    EXPECT_EQ(root.findBranch("User").findLeaf("Rate").value, "1.5");
    EXPECT_EQ(root.tryToFindLeaf("Missing"), nullptr);
    // Only branches are searched, so the leaf named "Language" does not match.
    EXPECT_EQ(root.tryToFindBranch("Language"), nullptr);
    // leaves() keeps append order: "Language" was the first leaf added.
    EXPECT_EQ(root.leaves().front().name, "Language");
}

TEST_F(DataBranchTest, DuplicatesAndMissingEntriesFail)
{
    DataBranch root(env.allocator, "Root");
    root.appendLeaf("value");
    root.appendBranch("child");
    EXPECT_EQ(messageOf([](DataBranch& b) { b.appendLeaf("value"); }, root), "!tryToFindLeaf(name)");
    EXPECT_EQ(messageOf([](DataBranch& b) { b.appendBranch("child"); }, root), "!tryToFindBranch(name)");
    // Both missing-entry lookups throw with the condition text "false" after logging an error that
    // names the missing entry; the leaf message says "list".
    EXPECT_EQ(messageOf([](DataBranch& b) { b.findLeaf("nope"); }, root), "false");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "There is no 'nope' list in databranch."));
    EXPECT_EQ(messageOf([](DataBranch& b) { b.findBranch("gone"); }, root), "false");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "There is no 'gone' branch."));
    EXPECT_EQ(env.listener.messages.back().entity, "Base");
}

TEST_F(DataBranchTest, EqualityIgnoresOrderButNotContent)
{
    DataBranch a(env.allocator, "T");
    OStringStream(a.appendLeaf("x").value) << "1";
    OStringStream(a.appendLeaf("y").value) << "2";
    OStringStream(a.appendBranch("c").appendLeaf("z").value) << "3";

    DataBranch b(env.allocator, "T");
    OStringStream(b.appendBranch("c").appendLeaf("z").value) << "3";
    OStringStream(b.appendLeaf("y").value) << "2";
    OStringStream(b.appendLeaf("x").value) << "1";
    // a and b hold the same entries, appended in a different order.
    EXPECT_EQ(a, b);

    DataBranch copy(a);
    EXPECT_EQ(copy, a);
    // Editing a leaf deep inside the copy leaves a unchanged, so the copy does not share a's
    // subtree.
    copy.findBranch("c").findLeaf("z").value = "4";
    EXPECT_NE(copy, a);

    DataBranch renamed(env.allocator, "U");
    // After assignment, renamed compares equal to a, whatever it held before.
    renamed = a;
    EXPECT_EQ(renamed, a);

    DataBranch extra(a);
    // One extra empty leaf is enough to break equality.
    extra.appendLeaf("w");
    EXPECT_NE(extra, a);
}

TEST_F(DataBranchTest, StreamsReadAndWriteTypedValues)
{
    String text(env.allocator);
    // A bool is written as "True", and a double drops trailing zeros, so 1.0 becomes "1".
    OStringStream(text) << true << " " << 42 << " " << 1.0 << " " << 0.25 << " " << -3;
    EXPECT_EQ(text, "True 42 1 0.25 -3");

    bool flag = false;
    IStringStream(String("True", env.allocator)) >> flag;
    EXPECT_TRUE(flag);
    IStringStream(String("False", env.allocator)) >> flag;
    EXPECT_FALSE(flag);
    try
    {
        // Only the exact spellings "True" and "False" convert; the lowercase "true" fails as an
        // assertion.
        IStringStream(String("true", env.allocator)) >> flag;
        FAIL();
    }
    catch (const Exception& e)
    {
        EXPECT_STREQ(e.what(), "false && \"String to bool conversion\"");
    }

    int number = 0;
    // Reading an integer skips the leading spaces and stops at the first non-digit, so "  17abc"
    // gives 17.
    IStringStream(String("  17abc", env.allocator)) >> number;
    EXPECT_EQ(number, 17);
    double rate = 0;
    IStringStream(String("1.25", env.allocator)) >> rate;
    EXPECT_DOUBLE_EQ(rate, 1.25);
    String copy(env.allocator);
    // Reading into a String takes the whole text, spaces included.
    IStringStream(String("whole text", env.allocator)) >> copy;
    EXPECT_EQ(copy, "whole text");
}

} // namespace
