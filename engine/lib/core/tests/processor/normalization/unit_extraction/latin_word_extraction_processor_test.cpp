#include <core/processor/normalization/unit_extraction/latin_word_extraction_processor.h>
#include <core_test/failure.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

class LatinWordExtractionProcessorTest : public test::ProcessorFixture
{
protected:
    // The text of a Latin fragment at position 0 after extraction.
    std::string spell(const char* letters, const char* lang = "ru")
    {
        list.removeAll<TokenBase>();
        position(0);
        fragment(letters, SC_ENGLISH_LETTER);
        makeProcessor<LatinWordExtractionProcessor>({{"TtsLang", lang}}, "LatinWordExtraction")->run(list);
        return dump();
    }
};

TEST_F(LatinWordExtractionProcessorTest, LettersAreSpelledWithTheirNamesAtThePositionOfTheRun)
{
    EXPECT_EQ(spell("Wi"), "@0 дабэлъю @0 ай");
    EXPECT_EQ(spell("USB"), "@0 ю @0 эс @0 би");
    EXPECT_EQ(spell("x"), "@0 экс");
    const char* const alphabet = "@0 эй @0 би @0 си @0 ди @0 и @0 эф @0 джи @0 эйч @0 ай @0 джей @0 кей @0 эл @0 эм "
                                 "@0 эн @0 оу @0 пи @0 кью @0 ар @0 эс @0 ти @0 ю @0 ви @0 дабэлъю @0 экс @0 вай @0 зэд";
    EXPECT_EQ(spell("abcdefghijklmnopqrstuvwxyz"), alphabet);
    EXPECT_EQ(spell("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), alphabet);
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "LatinWordExtractionProcessor begin"));
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "LatinWordExtractionProcessor end"));
}

// A Latin run glued to Cyrillic letters is a fragment of its own; the
// Cyrillic letters are left for word determination, and other fragments are
// not touched.
TEST_F(LatinWordExtractionProcessorTest, OnlyLatinFragmentsAreSpelled)
{
    position(0);
    fragment("ТВ", SC_TARGET_LANG_LETTER);
    position(2);
    fragment("show", SC_ENGLISH_LETTER);
    position(6);
    fragment("5", SC_NUMBER);
    makeProcessor<LatinWordExtractionProcessor>()->run(list);
    EXPECT_EQ(dump(), "@0 Fragment(ТВ,TargetLangLetter) @2 эс @2 эйч @2 оу @2 дабэлъю @6 Fragment(5,Number)");
}

TEST_F(LatinWordExtractionProcessorTest, OnlyRussianTextIsSpelled)
{
    EXPECT_EQ(spell("USB", "be"), "@0 Fragment(USB,EnglishLetter)");
    EXPECT_EQ(spell("USB", "en"), "@0 Fragment(USB,EnglishLetter)");
}

// Letter fragments of the text pipeline hold only A-Z and a-z; a fragment
// made otherwise may hold letters without a name. Such a letter makes no
// word, and a fragment without any named letter leaves no trace.
TEST_F(LatinWordExtractionProcessorTest, LetterWithoutANameIsReportedAndDropped)
{
    word("дом");
    position(4);
    fragment("é", SC_ENGLISH_LETTER);
    makeProcessor<LatinWordExtractionProcessor>({}, "LatinWordExtraction")->run(list);
    EXPECT_EQ(dump(), "дом");
    EXPECT_TRUE(env.listener.contains(SEVERITY_WARNING, "Unrecognizible latin symbol: 'é'."));

    EXPECT_EQ(spell("aéb"), "@0 эй @0 @0 би");
}

TEST_F(LatinWordExtractionProcessorTest, FragmentMustHaveAPositionBeforeIt)
{
    fragment("ok", SC_ENGLISH_LETTER);
    EXPECT_EQ(test::failureOf([&] { makeProcessor<LatinWordExtractionProcessor>()->run(list); }), "posToken != NULL");
}

}
