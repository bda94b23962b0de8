#include <core/data/data/word_form.h>
#include <core/data/token/word_token.h>
#include <core/processor/normalization/yo_letter_placement_processor.h>
#include <core/resource/resource/dictionary/yo_dictionary.h>
#include <core_test/failure.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

const char* const kUserDict = "dictionaries\\yo_words\\user_dict.txt";
const char* const kUserContextDict = "dictionaries\\yo_words\\user_context_dict.txt";
const char* const kUserNotYoDict = "dictionaries\\yo_words\\user_not_yo_context_dict.txt";

class YoLetterPlacementProcessorTest : public test::ProcessorFixture
{
protected:
    YoLetterPlacementProcessorTest()
    {
        // "ещё" and "мод" have rows that would change them, but they are
        // never looked up: one has "ё" already, the other no "е".
        db.yoWord("YoWord", "елка", "0").yoWord("YoWord", "ещё", "0").yoWord("YoWord", "мод", "1");
        db.blob(kUserDict, "*ёнок\n")
            .blob(kUserContextDict, "(на, за) всё\n(елка) всё\n")
            .blob(kUserNotYoDict, "(все) все\n");
        addResource<YoDictionary>("YoDict", {{"baseTable", "YoWord"},
                                             {"userDict", kUserDict},
                                             {"userContextDict", kUserContextDict},
                                             {"userNotYoDict", kUserNotYoDict}});
    }

    void placeYo() { makeProcessor<YoLetterPlacementProcessor>({{"YoDict", "YoDict"}}, "YoLetterPlacementProcessor")->run(list); }

    // The text after placing "ё" in a text of words and marks ("," and ".")
    // separated by blanks.
    std::string place(const char* line)
    {
        list.removeAll<TokenBase>();
        std::vector<String> pieces;
        text(line).split(pieces);
        for (const String& piece : pieces)
        {
            if (piece == "," || piece == ".")
                mark(piece.c_str(), piece == "," ? PMC_COMMA : PMC_DOT);
            else
                word(piece.c_str());
        }
        placeYo();
        return dump();
    }
};

TEST_F(YoLetterPlacementProcessorTest, WordsTypedWithYeGetYoWhereTheDictionarySaysSo)
{
    const struct
    {
        const char* text;
        const char* result;
    } cases[] = {
        {"елка", "ёлка"},
        {"котенок", "котёнок"},
        {"лес", "лес"},
        // Only words with "е" and without "ё" are looked up.
        {"ещё", "ещё"},
        {"мод", "мод"},
        // The words of the segment are the context.
        {"на все", "на всё"},
        {"все все", "все все"},
        {"на все . за все", "на всё . за всё"},
        {", на все ,", ", на всё ,"},
        // A mark between two words hides each from the other.
        {"на , все", "на , все"},
        // The context is the segment as typed, not as already changed.
        {"елка все", "ёлка всё"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(place(c.text), c.result) << c.text;
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "YoLetterPlacementProcessor begin"));
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "YoLetterPlacementProcessor end"));
}

// The new word keeps the letter case and has no readings; a decision to
// keep "е" also gives a new, equal word.
TEST_F(YoLetterPlacementProcessorTest, FoundWordsAreReplacedByNewTokens)
{
    const WordForm reading(env.allocator, text("part_of_speech=noun"));
    const TokenPtr<WordToken> kitten = append(token::make<WordToken>(env.allocator, text("котенок"), LC_STARTS_WITH_CAPITAL, reading));
    const TokenPtr<WordToken> first = word("все");
    const TokenPtr<WordToken> second = word("все");
    placeYo();
    EXPECT_EQ(dump(), "котёнок все все");

    const TokenPtr<WordToken> yo = list.findR<WordToken>();
    EXPECT_NE(yo, kitten);
    EXPECT_EQ(yo->getCase(), LC_STARTS_WITH_CAPITAL);
    EXPECT_TRUE(yo->getFormsList().empty());

    const TokenPtr<WordToken> kept = list.findR<WordToken>(first);
    EXPECT_EQ(list.findR<WordToken>(yo), first);
    EXPECT_NE(kept, second);
    EXPECT_STREQ(kept->getValue().c_str(), "все");
}

TEST_F(YoLetterPlacementProcessorTest, DictionaryIsRequired)
{
    EXPECT_EQ(test::failureOf([&] { makeProcessor<YoLetterPlacementProcessor>(); }), "false");
    EXPECT_EQ(test::failureOf([&] { makeProcessor<YoLetterPlacementProcessor>({{"YoDict", "WordFormsDict"}}); }),
              "ret && \"Can't find resource.\"");
}

}
