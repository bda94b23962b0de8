/*
 * Checks that MorphologicalAnalysisProcessor attaches to each word token every reading the
 * morphology tables give it. The fixture fills in-memory tables and builds the processor once.
 * Each test appends tokens to the fixture's list, runs the processor and reads the forms back
 * through readings(). The tests also cover folding ё to е, a recognised prefix, and tokens that
 * are kept or replaced.
 */
#include <core/data/data/word_form.h>
#include <core/data/token/word_token.h>
#include <core/processor/linguistic/morphological_analysis_processor.h>
#include <core/resource/resource/morphology_resource.h>
#include <core_test/failure.h>

#include "linguistic_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

using Readings = std::vector<std::string>;

// Morphology tables that know the noun кот, the pronoun он (empty stem),
// the noun еж (written with е only) and the prefix не.
class MorphologicalAnalysisTest : public test::LinguisticFixture
{
protected:
    MorphologicalAnalysisTest()
    {
        // The lemma кот links to paradigm 1, whose three entries use forms 1 to 3 that are
        // declared on the next line.
        db.lemma("кот", "1").paradigm(1, "[,1,],[а,2,],[ы,3,]");
        db.form(1, "noun", "nominative", "singular").form(2, "noun", "genitive", "singular").form(3, "noun", "nominative", "plural");
        // The lemma "#" gets the pronoun paradigm, whose entries carry the whole word, so он, его
        // and его are read from it.
        db.lemma("#", "2").paradigm(2, "[он,5,],[его,6,],[его,7,]");
        db.form(5, "pronoun", "nominative").form(6, "pronoun", "genitive").form(7, "pronoun", "accusative");
        db.lemma("еж", "1");
        db.value("Prefix", "value", "не");
        addResource<MorphologyResource>("Morphology", {});
        // Every test uses this processor, which reads its tables through the resource registered
        // just above.
        processor = makeProcessor<MorphologicalAnalysisProcessor>({{"morphology", "Morphology"}}, "MorphologicalAnalysis");
    }

    // Every word of the list as "value: normal form: display text" per reading,
    // or "value" when it has none.
    Readings readings()
    {
        Readings out;
        String display(env.allocator);
        // findR, given the previous word, returns the next one and yields an empty pointer after
        // the last, which ends the loop.
        for (TokenPtr<WordToken> word = list.findR<WordToken>(); word; word = list.findR<WordToken>(word))
        {
            const std::string value = word->getValue().c_str();
            // A word without forms is listed once by its value, so unknown words still show in the
            // result.
            if (word->getFormsList().empty())
                out.push_back(value);
            for (const WordForm& form : word->getFormsList())
            {
                form.toString(display);
                out.push_back(value + ": " + form.getNormForm().c_str() + ": " + display.c_str());
            }
        }
        return out;
    }

    std::unique_ptr<MorphologicalAnalysisProcessor> processor;
};

TEST_F(MorphologicalAnalysisTest, GivesWordsEveryReadingTheTablesKnow)
{
    // коты and его resolve through their paradigms, and его gives two readings. ежа reaches the
    // е-only lemma. некота keeps the prefix in its normal form некот. кто gets no reading, and the
    // punctuation token is left unchanged.
    test::appendTokens(list, "@0 коты @1 его @2 ежа @3 некота @4 кто @5 .");
    processor->run(list);
    EXPECT_EQ(dump(), expected("@0 коты @1 его @2 ежа @3 некота @4 кто @5 ."));
    EXPECT_EQ(readings(), (Readings{
                              "коты: кот: part_of_speech=noun, case=nominative, number=plural",
                              "его: он: part_of_speech=pronoun, case=genitive",
                              "его: он: part_of_speech=pronoun, case=accusative",
                              "ежа: еж: part_of_speech=noun, case=genitive, number=singular",
                              "некота: некот: part_of_speech=noun, case=genitive, number=singular",
                              "кто",
                          }));
}

// The word stays ёж in its value, but its normal form comes from the е lemma.
TEST_F(MorphologicalAnalysisTest, FoldsYoWhenTheTablesKnowTheWordWithYe)
{
    test::appendTokens(list, "@0 ёж");
    processor->run(list);
    EXPECT_EQ(readings(), Readings{"ёж: еж: part_of_speech=noun, case=nominative, number=singular"});
}

// A word that already has a form and a word the tables do not know keep their own tokens. A known
// word is replaced by a new token that keeps its letter case.
TEST_F(MorphologicalAnalysisTest, KeepsTheTokensOfReadWordsAndUnknownWords)
{
    WordForm numeral(env.allocator);
    numeral.setPartOfSpeech(POS_NUMERAL);
    const TokenPtr<WordToken> read = append(token::make<WordToken>(env.allocator, text("кот"), LC_LOWER, numeral));
    const TokenPtr<WordToken> unknown = word("кто", LC_UPPER);
    const TokenPtr<WordToken> known = word("кот", LC_STARTS_WITH_CAPITAL);
    processor->run(list);

    EXPECT_EQ(list.findR<WordToken>(), read);
    EXPECT_EQ(list.findR<WordToken>(read), unknown);
    const TokenPtr<WordToken> analysed = list.findR<WordToken>(unknown);
    EXPECT_NE(analysed, known);
    EXPECT_EQ(analysed->getCase(), LC_STARTS_WITH_CAPITAL);
    EXPECT_EQ(readings(), (Readings{
                              "кот: : part_of_speech=numeral",
                              "кто",
                              "кот: кот: part_of_speech=noun, case=nominative, number=singular",
                          }));
}

// Construction fails without a morphology parameter, and also when the parameter names a resource
// that is not morphology.
TEST_F(MorphologicalAnalysisTest, NeedsAMorphologyResource)
{
    EXPECT_NE(test::failureOf([&] { makeProcessor<MorphologicalAnalysisProcessor>({}); }), "");
    EXPECT_EQ(test::failureOf([&] { makeProcessor<MorphologicalAnalysisProcessor>({{"morphology", "AGRightJoinDict"}}); }),
              "ret != NULL");
}

} // namespace
