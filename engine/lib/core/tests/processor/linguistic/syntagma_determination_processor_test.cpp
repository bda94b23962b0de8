/*
 * Checks how the syntagma determination processor splits each phrase into syntagmas, written as
 * [SY(contour,(pause),flag,flag) ... SY]. Each phrase first becomes one base syntagma, which is
 * then cut at inner punctuation or at <synt> markup. When morphology is on, a long stretch is also
 * cut once before its predicate. Inputs are phrase-framed lists in the fixture's text form, and
 * the fixture's parameters() sets the morphology switch, the size limit and the language. Most
 * tests run one processor over a table of cases and expect no warning; the last few check the
 * warnings for input that cannot be split.
 */
#include <core/processor/linguistic/syntagma_determination_processor.h>
#include <core/processor/processor_rt.h>
#include <core/processor/processor_run_times.h>

#include "syntagma_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// One run: the input list and the list expected after syntagma determination, both in the
// fixture's text notation.
struct Case
{
    const char* input;
    const char* syntagmas;
};

class SyntagmaDeterminationTest : public test::SyntagmaFixture
{
protected:
    // Builds a single processor from the branch and reuses it for every case. A mismatch is traced
    // to its input, and no case may log a warning.
    void expectSyntagmas(const DataBranch& branch, const std::vector<Case>& cases)
    {
        const auto determination = syntagmaProcessor(branch);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.input);
            EXPECT_EQ(run(*determination, c.input), expected(c.syntagmas));
            EXPECT_TRUE(caseWarnings.empty());
        }
    }
};

// With no inner marks, the whole phrase becomes one syntagma that ends before the final mark, and
// that mark stays outside it. The pause comes from the mark. A question opened by the question
// word 'кто' gets (?.) and contour 2, while a plain question gets (?) and contour 3. An
// exclamation of one group gets (!), and one of two groups gets (!.).
TEST_F(SyntagmaDeterminationTest, EveryPhraseIsOneSyntagmaEndedByItsIntonation)
{
    expectSyntagmas(parameters(), {
        {"[PH [AG @0 он AG] [AG @3 пришёл AG] @9 . PH]",
         "[PH [SY(2,(.),True,False) [AG @0 он AG] [AG @3 пришёл AG] SY] @9 . PH]"},
        {"[PH [AG @0 кто AG] [AG @4 пришёл AG] @10 ? PH] [PH [AG @12 он AG] [AG @15 пришёл AG] @21 ? PH]",
         "[PH [SY(2,(?.),True,False) [AG @0 кто AG] [AG @4 пришёл AG] SY] @10 ? PH] "
         "[PH [SY(3,(?),True,False) [AG @12 он AG] [AG @15 пришёл AG] SY] @21 ? PH]"},
        {"[PH [AG @0 стоп AG] @4 ! PH] [PH [AG @6 он AG] [AG @9 пришёл AG] @15 ! PH]",
         "[PH [SY(2,(!),True,False) [AG @0 стоп AG] SY] @4 ! PH] "
         "[PH [SY(2,(!.),True,False) [AG @6 он AG] [AG @9 пришёл AG] SY] @15 ! PH]"},
        // Without final punctuation the phrase runs to the end of the text.
        {"[PH [AG @0 он AG] [AG @3 пришёл AG] PH]", "[PH [SY(2,(..),True,False) [AG @0 он AG] [AG @3 пришёл AG] SY] PH]"},
        // Punctuation before the first word stays outside the syntagma.
        {"[PH @0 - [AG @2 да AG] @4 . PH]", "[PH @0 - [SY(2,(.),True,False) [AG @2 да AG] SY] @4 . PH]"},
    });
}

// Each inner mark ends a syntagma and sets its pause. A comma before 'конечно' gives (=) with
// contour 4, and a comma before the conjunction 'но' gives (,,). A colon gives (:), a dash (-)
// with contour 3, a semicolon (;), and both parentheses (;).
TEST_F(SyntagmaDeterminationTest, InnerPunctuationCutsTheBaseSyntagma)
{
    expectSyntagmas(parameters(), {
        {"[PH [AG @0 да AG] @2 , [AG @4 конечно AG] @11 . PH]",
         "[PH [SY(4,(=),True,False) [AG @0 да AG] SY] @2 , [SY(2,(.),True,False) [AG @4 конечно AG] SY] @11 . PH]"},
        {"[PH [AG @0 да AG] @2 , [AG @4 но AG] [AG @7 нет AG] @10 : [AG @12 так AG] @15 - [AG @17 вот AG] @20 ; PH]",
         "[PH [SY(4,(,,),True,False) [AG @0 да AG] SY] @2 , [SY(2,(:),True,False) [AG @4 но AG] [AG @7 нет AG] SY] @10 : "
         "[SY(3,(-),True,False) [AG @12 так AG] SY] @15 - [SY(2,(;),True,False) [AG @17 вот AG] SY] @20 ; PH]"},
        {"[PH [AG @0 он AG] @3 ( [AG @4 брат AG] @8 ) [AG @10 пришёл AG] @16 . PH]",
         "[PH [SY(2,(;),True,False) [AG @0 он AG] SY] @3 ( [SY(2,(;),True,False) [AG @4 брат AG] SY] @8 ) "
         "[SY(2,(.),True,False) [AG @10 пришёл AG] SY] @16 . PH]"},
        // The built-in Belarusian pipeline leaves "TtsLang" unset: its text is cut as well.
        {"[PH [AG @0 так AG] @3 , [AG @5 дзякуй AG] @11 . PH]",
         "[PH [SY(4,(=),True,False) [AG @0 так AG] SY] @3 , [SY(2,(.),True,False) [AG @5 дзякуй AG] SY] @11 . PH]"},
    });
}

// A piece cut off by a comma may end in a conjunction. Then the conjunction's words go to the
// front of the next piece, and the comma token moves out to sit between the two syntagmas. The
// comma's position token stays inside the next syntagma, and the first syntagma gets (=) in every
// case.
TEST_F(SyntagmaDeterminationTest, AConjunctionEndingAPieceMovesIntoTheNextPieceWithTheMark)
{
    expectSyntagmas(parameters(), {
        // "и" stands alone in its accent group and leans on the next word.
        {"[PH [AG @0 он AG] [AG @3 пришёл AG] [AG @10 и AG] @11 , [AG @13 конечно AG] @20 , [AG @22 ушёл AG] @26 . PH]",
         "[PH [SY(4,(=),True,False) [AG @0 он AG] [AG @3 пришёл AG] SY] , "
         "[SY(4,(=),True,False) @10 @11 [AG @13 и конечно AG] SY] @20 , [SY(2,(.),True,False) [AG @22 ушёл AG] SY] @26 . PH]"},
        // "а" does not lean on the next word: it keeps its own accent group.
        {"[PH [AG @0 он AG] [AG @3 пришёл AG] [AG @10 а AG] @11 , [AG @13 конечно AG] @20 . PH]",
         "[PH [SY(4,(=),True,False) [AG @0 он AG] [AG @3 пришёл AG] SY] , "
         "[SY(2,(.),True,False) [AG @10 а AG] @11 [AG @13 конечно AG] SY] @20 . PH]"},
        // A conjunction of two words moves as a whole.
        {"[PH [AG @0 он AG] [AG @3 ушёл AG] [AG @8 потому AG] [AG @15 что AG] @18 , [AG @20 видимо AG] @26 . PH]",
         "[PH [SY(4,(=),True,False) [AG @0 он AG] [AG @3 ушёл AG] SY] , "
         "[SY(2,(.),True,False) [AG @8 потому AG] [AG @15 что AG] @18 [AG @20 видимо AG] SY] @26 . PH]"},
        // The joining word stays out of the stress markup of the next word.
        {"[PH [AG @0 он AG] [AG @3 пришёл AG] [AG @10 и AG] @11 , [AG <stress> @13 конечно </stress> AG] @20 . PH]",
         "[PH [SY(4,(=),True,False) [AG @0 он AG] [AG @3 пришёл AG] SY] , "
         "[SY(2,(.),True,False) @10 @11 [AG и <stress> @13 конечно </stress> AG] SY] @20 . PH]"},
    });
}

// Each case breaks one condition of the move, so the conjunction keeps its place and the cut stays
// right at the comma.
TEST_F(SyntagmaDeterminationTest, AConjunctionStaysWhereItIsNotAtTheEndOfAPieceFollowedByAnother)
{
    expectSyntagmas(parameters(), {
        // The piece's only accent group.
        {"[PH [AG @0 и AG] @1 , [AG @3 конечно AG] @10 . PH]",
         "[PH [SY(4,(=),True,False) [AG @0 и AG] SY] @1 , [SY(2,(.),True,False) [AG @3 конечно AG] SY] @10 . PH]"},
        // Not at the end of its piece.
        {"[PH [AG @0 он AG] [AG @3 и @5 она AG] @8 , [AG @10 конечно AG] @17 . PH]",
         "[PH [SY(4,(=),True,False) [AG @0 он AG] [AG @3 и @5 она AG] SY] @8 , [SY(2,(.),True,False) [AG @10 конечно AG] SY] "
         "@17 . PH]"},
        // The last piece: no following piece inside the base syntagma.
        {"[PH [AG @0 да AG] @2 , [AG @4 он AG] [AG @7 и AG] @8 . PH] [PH [AG @10 она AG] @13 . PH]",
         "[PH [SY(4,(=),True,False) [AG @0 да AG] SY] @2 , [SY(2,(.),True,False) [AG @4 он AG] [AG @7 и AG] SY] @8 . PH] "
         "[PH [SY(2,(.),True,False) [AG @10 она AG] SY] @13 . PH]"},
    });
}

// With TtsLang set to 'be', the comma makes no cut. Morphology is on and the last group is a
// past-tense verb, yet there is no cut before it either. The phrase stays one syntagma ending in
// (.), and the readings in brackets are dropped from the output.
TEST_F(SyntagmaDeterminationTest, ATtsLangOtherThanRussianKeepsBaseSyntagmasWhole)
{
    expectSyntagmas(parameters("True", "0", "be"), {
        {"[PH [AG @0 так AG] @3 , [AG @5 ён AG] [AG @8 прыйшоў[part_of_speech=verb,tense=past] AG] @15 . PH]",
         "[PH [SY(2,(.),True,False) [AG @0 так AG] @3 , [AG @5 ён AG] [AG @8 прыйшоў AG] SY] @15 . PH]"},
    });
}

// With a size limit of 3 and morphology on, a stretch of at least three accent groups is cut once,
// before its predicate. The first part gets (,.) and contour 4, and the part from the predicate on
// takes the phrase's final pause.
TEST_F(SyntagmaDeterminationTest, ALongSyntagmaIsCutOnceBeforeItsPredicate)
{
    expectSyntagmas(parameters("True", "3"), {
        {"[PH [AG @0 мой AG] [AG @4 старый AG] [AG @11 друг AG] [AG @16 пришёл[part_of_speech=verb,tense=past] AG] "
         "[AG @23 домой AG] @28 . PH]",
         "[PH [SY(4,(,.),True,False) [AG @0 мой AG] [AG @4 старый AG] [AG @11 друг AG] SY] "
         "[SY(2,(.),True,False) [AG @16 пришёл AG] [AG @23 домой AG] SY] @28 . PH]"},
        // A pronoun subject goes with its predicate.
        {"[PH [AG @0 вчера AG] [AG @6 он[part_of_speech=pronoun,pronoun_part_of_speech_category=noun] AG] "
         "[AG @9 пришёл[part_of_speech=verb,tense=past] AG] @15 . PH]",
         "[PH [SY(4,(,.),True,False) [AG @0 вчера AG] SY] [SY(2,(.),True,False) [AG @6 он AG] [AG @9 пришёл AG] SY] @15 . PH]"},
        // Just long enough: three accent groups.
        {"[PH [AG @0 мой AG] [AG @4 друг AG] [AG @9 пришёл[part_of_speech=verb,tense=past] AG] @15 . PH]",
         "[PH [SY(4,(,.),True,False) [AG @0 мой AG] [AG @4 друг AG] SY] [SY(2,(.),True,False) [AG @9 пришёл AG] SY] @15 . PH]"},
        // A first part that ends in "достаточно" keeps the voice up.
        {"[PH [AG @0 ему AG] [AG @4 достаточно AG] [AG @15 было[part_of_speech=verb,tense=past] AG] @19 . PH]",
         "[PH [SY(3,(-,),True,False) [AG @0 ему AG] [AG @4 достаточно AG] SY] [SY(2,(.),True,False) [AG @15 было AG] SY] "
         "@19 . PH]"},
    });
}

// The same three-group sentence stays whole with morphology off or with a limit of 4, yet it is
// cut with a limit of 0. So 0 does not block the cut here.
TEST_F(SyntagmaDeterminationTest, TheCutBeforeAPredicateNeedsMorphologyALongSyntagmaAndAnEarlierGroup)
{
    const char* sentence = "[PH [AG @0 мой AG] [AG @4 друг AG] [AG @9 пришёл[part_of_speech=verb,tense=past] AG] @15 . PH]";
    const char* whole = "[PH [SY(2,(.),True,False) [AG @0 мой AG] [AG @4 друг AG] [AG @9 пришёл AG] SY] @15 . PH]";
    expectSyntagmas(parameters("False", "0"), {{sentence, whole}});
    expectSyntagmas(parameters("True", "4"), {{sentence, whole}});
    // A predicate with no accent group before it leaves nothing to cut off. This holds even when a
    // pronoun subject in front of it joins it.
    expectSyntagmas(parameters("True", "0"), {
        // The predicate in the first accent group, alone or after a pronoun subject.
        {"[PH [AG @0 пришёл[part_of_speech=verb,tense=past] AG] [AG @7 домой AG] @12 . PH]",
         "[PH [SY(2,(.),True,False) [AG @0 пришёл AG] [AG @7 домой AG] SY] @12 . PH]"},
        {"[PH [AG @0 и @2 пришёл[part_of_speech=verb,tense=past] AG] [AG @9 домой AG] @14 . PH]",
         "[PH [SY(2,(.),True,False) [AG @0 и @2 пришёл AG] [AG @9 домой AG] SY] @14 . PH]"},
        {"[PH [AG @0 он[part_of_speech=pronoun,pronoun_part_of_speech_category=noun] AG] "
         "[AG @3 пришёл[part_of_speech=verb,tense=past] AG] @9 . PH]",
         "[PH [SY(2,(.),True,False) [AG @0 он AG] [AG @3 пришёл AG] SY] @9 . PH]"},
    });
}

// Each word is placed as the third group after 'мой друг', with morphology on and limit 0; a cut
// before it shows that it counts as a predicate. Finite verbs, a short participle, and 'можно'
// with one adverb reading (it is in the fixture's modal words) count. An infinitive, an impersonal
// verb, a full participle, a noun, a word with two readings joined by ';', and 'можно' with no
// reading do not.
TEST_F(SyntagmaDeterminationTest, APredicateIsAFiniteVerbAShortParticipleOrAModalWordOfOneReading)
{
    const struct
    {
        const char* word;
        bool cuts;
    } cases[] = {
        {"пришёл[part_of_speech=verb,tense=past]", true},
        {"идёт[part_of_speech=verb,person=third]", true},
        {"идём[part_of_speech=verb,number=plural]", true},
        {"иди[part_of_speech=verb,mood=imperative]", true},
        {"прочитан[part_of_speech=participle,shortness=short]", true},
        {"можно[part_of_speech=adverb]", true},
        {"идти[part_of_speech=verb,is_infinitive=infinitive]", false},
        {"смеркается[part_of_speech=verb,person=impersonal]", false},
        {"прочитанный[part_of_speech=participle,shortness=full]", false},
        {"дом[part_of_speech=noun]", false},
        {"пришёл[part_of_speech=verb,tense=past];[part_of_speech=noun]", false},
        {"можно", false},
    };
    const auto determination = syntagmaProcessor(parameters("True", "0"));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.word);
        // Gives the spelling without its readings, as the output prints it.
        // 'пришёл[part_of_speech=verb,tense=past]' gives 'пришёл'. 'можно' has no '[', so find
        // returns npos and substr keeps the whole string.
        const std::string word = std::string(c.word).substr(0, std::string(c.word).find('['));
        const std::string output =
            run(*determination, "[PH [AG @0 мой AG] [AG @4 друг AG] [AG @9 " + std::string(c.word) + " AG] @15 . PH]");
        EXPECT_EQ(output, expected(c.cuts ? "[PH [SY(4,(,.),True,False) [AG @0 мой AG] [AG @4 друг AG] SY] "
                                            "[SY(2,(.),True,False) [AG @9 " + word + " AG] SY] @15 . PH]"
                                          : "[PH [SY(2,(.),True,False) [AG @0 мой AG] [AG @4 друг AG] [AG @9 " + word +
                                                " AG] SY] @15 . PH]"));
    }
}

// Morphology is on and the limit is 0. In the first phrase the cut before 'пришёл' is made, so the
// piece 'а брат ушёл' after the comma keeps its own predicate uncut. The next phrase is a new base
// syntagma, and it is cut again before 'ушла'.
TEST_F(SyntagmaDeterminationTest, ABaseSyntagmaGetsOnlyOneCutBeforeAPredicate)
{
    expectSyntagmas(parameters("True", "0"), {
        {"[PH [AG @0 мой AG] [AG @4 друг AG] [AG @9 пришёл[part_of_speech=verb,tense=past] AG] @15 , [AG @17 а AG] "
         "[AG @19 брат AG] [AG @24 ушёл[part_of_speech=verb,tense=past] AG] @28 . PH] "
         "[PH [AG @30 сестра AG] [AG @37 ушла[part_of_speech=verb,tense=past] AG] @41 . PH]",
         "[PH [SY(4,(,.),True,False) [AG @0 мой AG] [AG @4 друг AG] SY] [SY(4,(,,),True,False) [AG @9 пришёл AG] SY] @15 , "
         "[SY(2,(.),True,False) [AG @17 а AG] [AG @19 брат AG] [AG @24 ушёл AG] SY] @28 . PH] "
         "[PH [SY(4,(,.),True,False) [AG @30 сестра AG] SY] [SY(2,(.),True,False) [AG @37 ушла AG] SY] @41 . PH]"},
    });
}

// A <synt> tag cuts where it stands, and the commas of that phrase then make no cut. A bare tag
// gives contour 1 and pause (,), while a tag with arguments such as (3,(-)) gives those values.
// Every syntagma of a tagged phrase carries True in the last field. The last syntagma takes its
// pause from the final mark, and a phrase without tags is still cut at its punctuation.
TEST_F(SyntagmaDeterminationTest, MarkupCutsItsPhraseInsteadOfPunctuation)
{
    expectSyntagmas(parameters("True", "0"), {
        {"[PH [AG @0 да AG] <synt> [AG @2 нет AG] @5 . PH]",
         "[PH [SY(1,(,),False,True) [AG @0 да AG] SY] [SY(2,(.),False,True) [AG @2 нет AG] SY] @5 . PH]"},
        {"[PH [AG @0 да AG] @2 , [AG @4 нет AG] <synt>(3,(-)) [AG @8 пришёл[part_of_speech=verb,tense=past] AG] @14 . PH]",
         "[PH [SY(3,(-),False,True) [AG @0 да AG] @2 , [AG @4 нет AG] SY] [SY(2,(.),False,True) [AG @8 пришёл AG] SY] @14 . PH]"},
        // A tag right after another one makes no empty syntagma.
        {"[PH [AG @0 да AG] <synt> <synt>(3,(-)) [AG @2 нет AG] @5 . PH]",
         "[PH [SY(1,(,),False,True) [AG @0 да AG] SY] [SY(2,(.),False,True) [AG @2 нет AG] SY] @5 . PH]"},
        // Markup after the last word ends the phrase and leaves nothing to cut.
        {"[PH [AG @0 да AG] @2 , [AG @4 нет AG] <synt>(3,(-)) PH]",
         "[PH [SY(3,(-),True,True) [AG @0 да AG] @2 , [AG @4 нет AG] SY] PH]"},
        {"[PH [AG @0 да AG] <synt>(3,(-)) @2 . PH] [PH [AG @4 он AG] @6 , [AG @8 нет AG] @11 . PH]",
         "[PH [SY(3,(-),True,True) [AG @0 да AG] SY] @2 . PH] "
         "[PH [SY(4,(=),True,False) [AG @4 он AG] SY] @6 , [SY(2,(.),True,False) [AG @8 нет AG] SY] @11 . PH]"},
    });
}

// The phrase that holds only a mark gets no syntagma and logs the first warning. The phrase after
// it is still handled. The accent group after that, outside any phrase, is left as it is and logs
// the second warning.
TEST_F(SyntagmaDeterminationTest, APhraseWithoutWordsIsSkippedWithAWarning)
{
    const auto determination = syntagmaProcessor(parameters());
    EXPECT_EQ(run(*determination, "[PH @0 . PH] [PH [AG @2 да AG] @4 . PH] [AG @6 нет AG]"),
              expected("[PH @0 . PH] [PH [SY(2,(.),True,False) [AG @2 да AG] SY] @4 . PH] [AG @6 нет AG]"));
    EXPECT_EQ(caseWarnings, (std::vector<std::string>{
                                "SyntagmaDetermination: Can't determine the base syntagma. Phrase contains no words.",
                                "SyntagmaDetermination: The 'нет' word was not framed by base syntagmas.",
                            }));
}

// The output nests a (1,(,)) syntagma, with the bare tag's values, inside one with the second
// tag's (3,(-)). The bare <synt> stays inside the accent group, and a single warning is logged.
TEST_F(SyntagmaDeterminationTest, MarkupWithoutWordsAfterATagStopsItsDivision)
{
    const auto determination = syntagmaProcessor(parameters());
    // The tag inside the last accent group has no words after it.
    EXPECT_EQ(run(*determination, "[PH [AG @0 да AG] [AG @2 нет <synt> <synt>(3,(-)) AG] @5 . PH]"),
              expected("[PH [SY(3,(-),True,True) [SY(1,(,),False,True) [AG @0 да AG] [AG @2 нет <synt> AG] SY] SY] @5 . PH]"));
    EXPECT_EQ(caseWarnings, std::vector<std::string>{
                                "SyntagmaDetermination: Can't determine the manual syntagma. It contains no words."});
}

// The second comma follows the first with no word between them, so splitting stops there. Only the
// piece before the first comma becomes a syntagma, nested inside the (.) base syntagma that still
// spans the rest. The warning names the mark.
TEST_F(SyntagmaDeterminationTest, PunctuationWithoutWordsBeforeItStopsTheCutting)
{
    const auto determination = syntagmaProcessor(parameters());
    EXPECT_EQ(run(*determination, "[PH [AG @0 да AG] @2 , @3 , [AG @5 нет AG] @8 . PH]"),
              expected("[PH [SY(2,(.),True,False) [SY(4,(=),True,False) [AG @0 да AG] SY] @2 , @3 , [AG @5 нет AG] SY] @8 . PH]"));
    EXPECT_EQ(caseWarnings, std::vector<std::string>{
                                "SyntagmaDetermination: Can't split base syntagma. There is no words before punctuation "
                                "mark ','"});
}

// Looks the processor up by its type instead of constructing it directly, which checks that it is
// registered. processorRunTimes is built first and stays alive across the lookup.
TEST_F(SyntagmaDeterminationTest, IsRegisteredAndLogsNoBeginOrEnd)
{
    ProcessorRunTimes processorRunTimes(env.allocator);
    const auto determination =
        processor::getRunTime(PT_SYNTAGMA_DETERMINATION)->create(resources, parameters(), "SyntagmaDetermination");
    EXPECT_EQ(determination->type(), PT_SYNTAGMA_DETERMINATION);
    // Clears whatever creation logged, so the check below sees only what the run logs; the run is
    // expected to log nothing.
    env.listener.messages.clear();
    EXPECT_EQ(run(*determination, "[PH [AG @0 да AG] PH]"), expected("[PH [SY(2,(..),True,False) [AG @0 да AG] SY] PH]"));
    EXPECT_TRUE(env.listener.messages.empty());
}

} // namespace
