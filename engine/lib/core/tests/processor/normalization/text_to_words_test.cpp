// The markup, fragment and word processors chained in their pipeline order,
// from a text token to words, punctuation marks, positions and markup tokens.

#include <core/data/token/ag_lm_tag_end_token.h>
#include <core/data/token/ag_lm_tag_start_token.h>
#include <core/data/token/text_token.h>
#include <core/processor/processor_rt.h>
#include <core/processor/processor_run_times.h>
#include <core_test/logged_texts.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

using Texts = std::vector<std::string>;

class TextToWordsTest : public test::ProcessorFixture
{
protected:
    // The processors made by their run-times with the names and parameters
    // the pipeline gives them, in pipeline order.
    std::vector<boost::shared_ptr<ProcessorBase>> chain(const char* lang, const char* speakPunc)
    {
        const struct
        {
            ProcessorType type;
            const char* name;
            const char* leaf;
            const char* value;
        } stages[] = {
            {PT_TAG_EXTRACTION, "TagExtraction", nullptr, nullptr},
            {PT_SUB_LM_TAG_PROCESSING, "SubLmTag", nullptr, nullptr},
            {PT_TEXT_TO_FRAGMENT_CONVERSION, "TextToFragmentConversion", "TtsLang", lang},
            {PT_POSITION_PLACEMENT, "PositionPlacement", nullptr, nullptr},
            {PT_CHARACTER_NORMALIZATION, "CharacterNormalization", "TtsLang", lang},
            {PT_WORD_DETERMINATION, "WordDetermination", "TtsLang", lang},
            {PT_PUNCTUATION_MARK_DETERMINATION, "PunctuationMarkDetermination", "SpeakPunc", speakPunc},
            {PT_FRAGMENT_REMOVING, "FragmentRemoving", nullptr, nullptr},
        };
        std::vector<boost::shared_ptr<ProcessorBase>> processors;
        for (const auto& stage : stages)
        {
            DataBranch parameters(env.allocator);
            // Stages with a null leaf get an empty parameter branch.
            if (stage.leaf)
                parameters.appendLeaf(stage.leaf).value = stage.value;
            processors.push_back(processor::getRunTime(stage.type)->create(resources, parameters, stage.name));
        }
        return processors;
    }

    // Starts from a single text token in a cleared list and runs the whole chain over it, so each
    // processor sees what the one before it produced.
    std::string words(const std::string& input, const char* lang = "ru", const char* speakPunc = "False")
    {
        list.removeAll<TokenBase>();
        env.listener.messages.clear();
        append(token::make<TextToken>(env.allocator, text(input.c_str())));
        for (const auto& processor : chain(lang, speakPunc))
            processor->run(list);
        return dump();
    }

    Texts warnings(const char* entity) { return test::loggedTexts(env.listener, SEVERITY_WARNING, entity); }

    ProcessorRunTimes processorRunTimes{env.allocator};
};

// Positions count characters, not bytes: in "Привет, мир!!" the comma is at 6, мир at 8 and the
// single remaining "!" at 11. A hyphen inside "а-б" leaves only its position @8. Russian splits a
// word at an apostrophe, Belarusian keeps it, and "№" is spoken as номер or нумар.
TEST_F(TextToWordsTest, TextBecomesWordsMarksAndMarkup)
{
    const struct
    {
        const char* lang;
        const char* text;
        const char* tokens;
    } cases[] = {
        {"ru", "Привет, мир!!", "@0 привет @6 , @8 мир @11 !"},
        {"ru", "Это <stress pos=\"3\">замок</stress>.", "@0 это StressLmTagStart(3) @4 замок StressLmTagEnd @9 ."},
        {"ru", "<ag>на дому</ag>", "AgLmTagStart @0 на @3 дому AgLmTagEnd"},
        {"ru", "<synt contour=\"1\" pause=\"(,)\"/>да", "SyntLmTag(1,(,)) @0 да"},
        {"ru", "<sub><orig>Dr.</orig><repl>доктор</repl></sub> Ким", "@0 доктор @7 ким"},
        {"ru", "— Да!!!", "@0 - @2 да @4 !"},
        {"ru", "а - б, а-б", "@0 а @2 - @4 б @5 , @7 а @8 @9 б"},
        {"ru", "«Ну…» – “да”", "@0 @1 ну @3 @4 @6 - @8 @9 да @11"},
        {"ru", "№ дома", "@0 номер @2 дома"},
        {"ru", "сям'я", "@0 сям @3 @4 я"},
        {"be", "Сям'я і дзеці", "@0 сям'я @3 @4 @6 і @8 дзеці"},
        {"be", "№ і и", "@0 нумар @2 і @4"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.lang) + ": " + c.text);
        EXPECT_EQ(words(c.text, c.lang), c.tokens);
    }
}

// Every kept mark is followed by its name words and a closing full stop, all at the mark's
// position.
TEST_F(TextToWordsTest, SpokenPunctuationFollowsEachKeptMark)
{
    EXPECT_EQ(words("Да, нет.", "ru", "True"), "@0 да @2 , @2 запятая @2 . @4 нет @7 . @7 точка @7 .");
    EXPECT_TRUE(warnings("FragmentRemoving").empty());
    // The closing full stop of a name gives way to a mark right after it.
    EXPECT_EQ(words("Да?!", "ru", "True"),
              "@0 да @2 ? @2 вопросительный @2 знак @2 ! @2 восклицательный @2 знак @2 .");
    EXPECT_EQ(warnings("FragmentRemoving"), Texts{"The '.' punctuation mark is unnecessary and was removed."});
}

// Odd input ends with a result and warnings, never a failure.
TEST_F(TextToWordsTest, EmptyBlankAndControlCharacterTextsGiveAResult)
{
    EXPECT_EQ(words(""), "");
    EXPECT_EQ(words(" \t\r\n "), "");
    // The control characters each keep a position and log their code, so б sits at 4 after а at 0,
    // the two codes at 1 and 2, and the blank at 3.
    EXPECT_EQ(words("а\x01\x1f б\x7f"), "@0 а @1 @2 @4 б @5");
    EXPECT_EQ(warnings("CharacterNormalization"),
              (Texts{"Unknown character: 1", "Unknown character: 31", "Unknown character: 127"}));
    // Both characters are dropped, leaving only their positions.
    EXPECT_EQ(words("\xe2\x80\xa8\xef\xbf\xbf"), "@0 @1");
    // Bytes that are not UTF-8 read as replacement characters.
    EXPECT_EQ(words("а\xff б\xc3"), "@0 а @1 @3 б @4");
    EXPECT_EQ(warnings("CharacterNormalization"), (Texts{"Unknown character: 65533", "Unknown character: 65533"}));
    EXPECT_EQ(words("&#xFFFE;&#x1F600;!"), "@0 @1 @2 !");
    // A lone "<" makes the markup parse fail, so TagExtraction logs a warning and nothing reaches
    // the later stages.
    EXPECT_EQ(words("a < b"), "");
    EXPECT_EQ(warnings("TagExtraction"), Texts{"Failed to load input buffer to xml."});
}

TEST_F(TextToWordsTest, DeeplyNestedMarkupGoesThroughEveryProcessor)
{
    // Nesting of this depth must neither overflow the stack nor reach the word stages as a
    // failure.
    const int depth = 100000;
    std::string markup;
    for (int i = 0; i < depth; ++i)
        markup += "<ag>";
    markup += "Слово";
    for (int i = 0; i < depth; ++i)
        markup += "</ag>";
    words(markup);
    // Tags below the nesting limit are dropped; the word still comes through.
    EXPECT_EQ(list.count<AgLmTagStartToken>(), std::size_t(64));
    EXPECT_EQ(list.count<AgLmTagEndToken>(), std::size_t(64));
    const TokenPtr<WordToken> word = list.findR<WordToken>();
    ASSERT_TRUE(word);
    // Going from the word's left neighbour to its right one covers just the word, lowercased.
    EXPECT_EQ(test::tokenText(list, list.findL<TokenBase>(word), list.findR<TokenBase>(word)), "слово");
    EXPECT_EQ(list.count<TokenBase>(), std::size_t(2 * 64 + 2));
}

TEST_F(TextToWordsTest, MegabyteOfTextIsProcessed)
{
    const std::string sentence = "Привет, мир! «Да» — нет; x_y ага... ";
    std::string input;
    int sentences = 0;
    // Repeats the sentence until the input holds at least one mebibyte of bytes; sentences counts
    // the copies.
    for (; input.size() < 1024 * 1024; ++sentences)
        input += sentence;
    words(input);
    EXPECT_EQ(list.count<WordToken>(), std::size_t(5 * sentences));
    // Per sentence: "," "!" "-" ";" and one "." of the three.
    EXPECT_EQ(list.count<PunctuationMarkToken>(), std::size_t(5 * sentences));
    const TokenPtr<PositionToken> lastPosition = list.findL<PositionToken>();
    ASSERT_TRUE(lastPosition);
    // The last position belongs to the first dot of the final "... ", 4 characters before the end,
    // and is counted in characters rather than bytes.
    EXPECT_EQ(lastPosition->getValue(), int(String(input.c_str(), env.allocator).charCount()) - 4);
}

}
