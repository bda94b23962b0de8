#include <core/data/token/sub_lm_tag_start_token.h>
#include <core/data/token/text_token.h>
#include <core/processor/preliminary/sub_lm_tag_processing_processor.h>
#include <core/processor/preliminary/tag_extraction_processor.h>
#include <core_test/logged_texts.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

using Texts = std::vector<std::string>;

class SubLmTagProcessingProcessorTest : public test::ProcessorFixture
{
protected:
    // The list that the markup becomes after tag extraction and substitution.
    std::string substitute(const std::string& markup)
    {
        list.removeAll<TokenBase>();
        env.listener.messages.clear();
        append(token::make<TextToken>(env.allocator, text(markup.c_str())));
        makeProcessor<TagExtractionProcessor>({}, "TagExtraction")->run(list);
        makeProcessor<SubLmTagProcessingProcessor>({}, "SubLmTag")->run(list);
        return dump();
    }

    Texts warnings() { return test::loggedTexts(env.listener, SEVERITY_WARNING, "SubLmTag"); }
};

struct SubstitutionCase
{
    const char* markup;
    const char* tokens;
    int wrongStructures;
};

TEST_F(SubLmTagProcessingProcessorTest, ReplacedTextAndAllSubstitutionTagsAreRemoved)
{
    const SubstitutionCase cases[] = {
        {"<sub><orig>Dr.</orig><repl>доктор</repl></sub>", "Text(доктор)", 0},
        {"<sub><repl>доктор</repl><orig>Dr.</orig></sub>", "Text(доктор)", 0},
        // Pairs are resolved independently.
        {"<sub><orig>1</orig><repl>один</repl></sub> и <sub><orig>2</orig><repl>два</repl></sub>",
         "Text(один) Text( и ) Text(два)", 0},
        // Whatever is nested in the replaced text goes with it; other markup stays.
        {"<ag><sub><orig><stress pos=\"1\">x</stress>y</orig><repl>у</repl></sub></ag>",
         "AgLmTagStart Text(у) AgLmTagEnd", 0},
        // Without an orig element both texts stay.
        {"<sub><repl>а</repl>б</sub>", "Text(а) Text(б)", 1},
        // Replacement and original text outside a sub element are ordinary text.
        {"<repl>а</repl> <orig>б</orig>", "Text(а) Text( ) Text(б)", 0},
        // Only the text between an orig start and the orig end after it is
        // deleted, never what follows the sub element.
        {"<sub><orig><sub></sub>к</orig><orig>м</orig></sub>хвост", "Text(к) Text(хвост)", 1},
    };
    for (const SubstitutionCase& c : cases)
    {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(substitute(c.markup), c.tokens);
        EXPECT_EQ(warnings(), Texts(c.wrongStructures, "Wrong <sub> tag structure"));
    }
}

// Start and end tags pair by their order; a start without an end is left
// unpaired, and its tag is removed like every other.
TEST_F(SubLmTagProcessingProcessorTest, UnpairedStartTagIsRemoved)
{
    append(token::make<SubLmTagStartToken>());
    append(token::make<TextToken>(env.allocator, text("а")));
    makeProcessor<SubLmTagProcessingProcessor>({}, "SubLmTag")->run(list);
    EXPECT_EQ(dump(), "Text(а)");
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_INFO, "SubLmTag"),
              (Texts{"construct", "SubLmTagProcessingProcessor begin", "SubLmTagProcessingProcessor end", "destruct"}));
}

}
