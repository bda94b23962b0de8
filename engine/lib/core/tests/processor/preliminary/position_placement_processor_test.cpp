/*
 * Runs PositionPlacementProcessor and checks that a marker, dumped as @offset, goes before each
 * fragment that is neither whitespace nor undefined. The offset counts the code points of all
 * earlier fragments.
 */
#include <core/data/token/ag_lm_tag_start_token.h>
#include <core/processor/preliminary/position_placement_processor.h>
#include <core_test/logged_texts.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

class PositionPlacementProcessorTest : public test::ProcessorFixture
{
protected:
    void run() { makeProcessor<PositionPlacementProcessor>({}, "PositionPlacement")->run(list); }
};

// Offsets count the code points of every fragment before, whitespace
// included; whitespace fragments get no position.
TEST_F(PositionPlacementProcessorTest, EveryNonBlankFragmentGetsItsCharacterOffset)
{
    // Привет has 6 code points, so "," gets @6. The comma and the blank then bring мир to @8, and
    // "!!" to @11.
    fragment("Привет", SC_TARGET_LANG_LETTER);
    fragment(",", SC_STOP);
    fragment(" ", SC_WHITESPACE);
    fragment("мир", SC_TARGET_LANG_LETTER);
    fragment("!!", SC_STOP);
    run();
    EXPECT_EQ(dump(), "@0 Fragment(Привет,TargetLangLetter) @6 Fragment(,,Stop) Fragment( ,Whitespace) "
                      "@8 Fragment(мир,TargetLangLetter) @11 Fragment(!!,Stop)");
}

TEST_F(PositionPlacementProcessorTest, EveryCategoryButWhitespaceAndUndefinedIsPlaced)
{
    fragment("ёлка", SC_TARGET_LANG_LETTER);
    fragment("ok", SC_ENGLISH_LETTER);
    fragment("  ", SC_WHITESPACE);
    fragment("12", SC_NUMBER);
    // A token that is not a fragment adds nothing to the offset: "12" starts at 8 and has two code
    // points, so the dash gets @10.
    append(token::make<AgLmTagStartToken>());
    fragment("—", SC_SPECIAL_SIGN);
    fragment("??", SC_UNDEFINED);
    fragment(".", SC_STOP);
    run();
    EXPECT_EQ(dump(), "@0 Fragment(ёлка,TargetLangLetter) @4 Fragment(ok,EnglishLetter) Fragment(  ,Whitespace) "
                      "@8 Fragment(12,Number) AgLmTagStart @10 Fragment(—,SpecialSign) Fragment(??,*) "
                      "@13 Fragment(.,Stop)");
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_INFO, "PositionPlacement"),
              (std::vector<std::string>{"construct", "PositionPlacementProcessor begin", "PositionPlacementProcessor end",
                                        "destruct"}));
}

TEST_F(PositionPlacementProcessorTest, ListWithoutFragmentsIsUnchanged)
{
    run();
    EXPECT_EQ(dump(), "");
    // A word token is not a fragment, so it receives no marker.
    word("слово");
    run();
    EXPECT_EQ(dump(), "слово");
}

}
