/*
 * Tests the processor that removes the fragment tokens left after normalization, warning for each
 * fragment except whitespace. It also removes a punctuation mark when another mark follows with no
 * word in between. Lists are built either with fixture helpers or from token text, and the results
 * are compared through dump() and the warnings logged under the processor's name.
 */
#include <core/processor/normalization/fragment_removing_processor.h>
#include <core_test/logged_texts.h>
#include <core_test/processor_fixture.h>
#include <core_test/token_list_builder.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

using Texts = std::vector<std::string>;

class FragmentRemovingProcessorTest : public test::ProcessorFixture
{
protected:
    // The processor lives only for this statement, so its construct and destruct messages surround
    // the begin and end messages of its run.
    void run() { makeProcessor<FragmentRemovingProcessor>({}, "FragmentRemoving")->run(list); }

    Texts warnings() { return test::loggedTexts(env.listener, SEVERITY_WARNING, "FragmentRemoving"); }
};

// Whitespace fragments go silently, while "%", "-" and "12" each log a warning; every position
// stays, even where its fragment is gone.
TEST_F(FragmentRemovingProcessorTest, LeftOverFragmentsAreReportedAndRemoved)
{
    position(0);
    fragment("%", SC_SPECIAL_SIGN);
    fragment(" ", SC_WHITESPACE);
    position(2);
    word("кто");
    position(5);
    fragment("-", SC_SPECIAL_SIGN);
    position(6);
    word("то");
    fragment("\t", SC_WHITESPACE);
    position(9);
    fragment("12", SC_NUMBER);
    run();
    EXPECT_EQ(dump(), "@0 @2 кто @5 @6 то @9");
    EXPECT_EQ(warnings(), (Texts{"Not recognizible text fragment: %", "Not recognizible text fragment: -",
                                 "Not recognizible text fragment: 12"}));
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_INFO, "FragmentRemoving"),
              (Texts{"construct", "FragmentRemovingProcessor begin", "FragmentRemovingProcessor end", "destruct"}));
}

// Of several marks with no word between them only the last stays; markup,
// positions and removed fragments between them do not separate them.
TEST_F(FragmentRemovingProcessorTest, OnlyTheLastOfAdjacentMarksStays)
{
    // "- Да , нет" keeps both marks because words separate them. In the case with positions, the
    // comma goes although @1, <ag> and @2 stand between it and the semicolon.
    const struct
    {
        const char* tokens;
        const char* result;
        Texts warnings;
    } cases[] = {
        {"Что ? !", "Что !", {"The '?' punctuation mark is unnecessary and was removed."}},
        {"Ну . . .", "Ну .",
         {"The '.' punctuation mark is unnecessary and was removed.",
          "The '.' punctuation mark is unnecessary and was removed."}},
        {"Да ! ! !", "Да !",
         {"The '!' punctuation mark is unnecessary and was removed.",
          "The '!' punctuation mark is unnecessary and was removed."}},
        {"- Да , нет", "- Да , нет", {}},
        {"@0 , @1 <ag> @2 ; @3 слово", "@0 @1 <ag> @2 ; @3 слово",
         {"The ',' punctuation mark is unnecessary and was removed."}},
        {"да", "да", {}},
        {"", "", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tokens);
        // List and messages are reset for each case, so each case's warnings are compared alone.
        list.removeAll<TokenBase>();
        env.listener.messages.clear();
        test::appendTokens(list, c.tokens);
        run();
        // canonicalTokenText turns the expected token text into dump's form so the two strings can
        // be compared directly.
        EXPECT_EQ(dump(), test::canonicalTokenText(env.allocator, c.result));
        EXPECT_EQ(warnings(), c.warnings);
    }
}

// The fragment warning comes before the mark warning, so the fragment is removed first and the
// comma then stands directly before the full stop.
TEST_F(FragmentRemovingProcessorTest, MarksSeparatedOnlyByAFragmentBecomeAdjacent)
{
    word("да");
    mark(",", PMC_COMMA);
    fragment("%", SC_SPECIAL_SIGN);
    mark(".", PMC_DOT);
    run();
    EXPECT_EQ(dump(), "да .");
    EXPECT_EQ(warnings(), (Texts{"Not recognizible text fragment: %",
                                 "The ',' punctuation mark is unnecessary and was removed."}));
}

}
