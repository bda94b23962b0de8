/*
 * Tests that TextUnitRemovingProcessor drops every UnitStart and UnitEnd token, even those of an
 * empty unit, while the words, their positions and the marks stay in order.
 */
#include <core/data/token/unit_end_token.h>
#include <core/data/token/unit_start_token.h>
#include <core/processor/normalization/unit_extraction/text_unit_removing_processor.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

using namespace tts::engine;

namespace {

class TextUnitRemovingProcessorTest : public test::ProcessorFixture
{
};

TEST_F(TextUnitRemovingProcessorTest, RemovesTheUnitBracketsAndKeepsTheirWords)
{
    word("к");
    append(token::make<UnitStartToken>(UC_NUMERAL));
    position(2);
    word("двадцати");
    position(2);
    word("пяти");
    append(token::make<UnitEndToken>());
    // An empty unit of undefined category: removing it must leave nothing between пяти and the
    // dot.
    append(token::make<UnitStartToken>(UC_UNDEFINED));
    append(token::make<UnitEndToken>());
    mark(".", PMC_DOT);
    makeProcessor<TextUnitRemovingProcessor>({}, "TextUnitRemoving")->run(list);
    EXPECT_EQ(dump(), "к @2 двадцати @2 пяти .");
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "TextUnitRemovingProcessor begin"));
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "TextUnitRemovingProcessor end"));
}

}
