/*
 * Tests for IntegerNumberExtractionProcessor, which turns each number fragment into a unit of
 * numeral words bracketed by UnitStart and UnitEnd. Each test builds a token list with the
 * fixture's position, fragment and word helpers, runs a processor made by makeProcessor, and then
 * checks one of three things: the dump() text, the listener messages, or the failed check that
 * test::failureOf reports. In the dump, "@N" is a position token; each word of a unit gets its own
 * copy of the position that stood before the digits.
 */
#include <core/data/data/word_form.h>
#include <core/data/token/unit_start_token.h>
#include <core/data/token/word_token.h>
#include <core/processor/normalization/unit_extraction/integer_number_extraction_processor.h>
#include <core_test/failure.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

using namespace tts::engine;

namespace {

// Empty on purpose: every helper and the shared list, env and listener come from ProcessorFixture.
class IntegerNumberExtractionProcessorTest : public test::ProcessorFixture
{
};

TEST_F(IntegerNumberExtractionProcessorTest, NumberFragmentsBecomeNumeralUnitsAtThePositionOfTheirDigits)
{
    // One position covers both "Дом" and the blank, so the blank stays at @0 with no position of
    // its own.
    position(0);
    fragment("Дом", SC_TARGET_LANG_LETTER);
    fragment(" ", SC_WHITESPACE);
    // The position before the digits moves inside the unit and is repeated before each word, so
    // "25" becomes "@4 двадцать @4 пять" after UnitStart.
    position(4);
    fragment("25", SC_NUMBER);
    position(6);
    // Only SC_NUMBER fragments change; the comma stays a Stop fragment between the two units.
    fragment(",", SC_STOP);
    position(7);
    // "2021" reads as два тысяча двадцать один, all at @7; the words come out in their base forms,
    // and declining them is left to a later processor.
    fragment("2021", SC_NUMBER);
    position(11);
    fragment("abc", SC_ENGLISH_LETTER);
    makeProcessor<IntegerNumberExtractionProcessor>({{"TtsLang", "ru"}}, "IntegerNumberExtraction")->run(list);
    EXPECT_EQ(dump(), "@0 Fragment(Дом,TargetLangLetter) Fragment( ,Whitespace) UnitStart(Numeral) @4 двадцать @4 пять UnitEnd "
                      "@6 Fragment(,,Stop) UnitStart(Numeral) @7 два @7 тысяча @7 двадцать @7 один UnitEnd "
                      "@11 Fragment(abc,EnglishLetter)");
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "IntegerNumberExtractionProcessor begin"));
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "IntegerNumberExtractionProcessor end"));

    // The words carry the readings the number tools gave them.
    const TokenPtr<WordToken> two = list.findR<WordToken>(list.findR<UnitStartToken>(list.findR<UnitStartToken>()));
    ASSERT_EQ(two->getFormsList().size(), 1u);
    String form(env.allocator);
    two->getFormsList().front().toString(form);
    // Feminine, because this два counts the following тысяча.
    EXPECT_STREQ(form.c_str(), "part_of_speech=numeral, case=nominative, gender=feminine, numeral_category=cardinal");
}

// What the declining reads besides the number goes last into the unit: the
// ending of a written ordinal, a Roman numeral as written.
TEST_F(IntegerNumberExtractionProcessorTest, WrittenOrdinalsAndRomanNumeralsKeepWhatIsWrittenLastInTheirUnit)
{
    position(0);
    // "5-го" is an ordinal: the hyphen is consumed and the ending "го" becomes the last word of
    // the unit at @0, even though it was written at @2.
    fragment("5", SC_NUMBER);
    position(1);
    fragment("-", SC_SPECIAL_SIGN);
    position(2);
    fragment("го", SC_TARGET_LANG_LETTER);
    position(4);
    fragment(" ", SC_WHITESPACE);
    position(5);
    // "XIV" becomes a RomanNumeral unit: the reading четырнадцать, then the numeral as written,
    // both at @5.
    fragment("XIV", SC_ENGLISH_LETTER);
    position(8);
    fragment(" ", SC_WHITESPACE);
    // Not an ending: too long, or not after a hyphen; not a Roman numeral.
    position(9);
    fragment("7", SC_NUMBER);
    position(10);
    fragment("-", SC_SPECIAL_SIGN);
    position(11);
    // "ками" is too long to be an ending, so 7 becomes a plain Numeral and the hyphen and the
    // letters stay fragments.
    fragment("ками", SC_TARGET_LANG_LETTER);
    position(15);
    // "IIII" is not accepted as a Roman numeral and stays English letters.
    fragment("IIII", SC_ENGLISH_LETTER);
    position(19);
    fragment("2", SC_NUMBER);
    position(20);
    fragment("+", SC_SPECIAL_SIGN);
    position(21);
    // "й" follows "+" rather than a hyphen, so it is not taken as an ending.
    fragment("й", SC_TARGET_LANG_LETTER);
    makeProcessor<IntegerNumberExtractionProcessor>()->run(list);
    EXPECT_EQ(dump(), "UnitStart(OrdinalNumeral) @0 пять @0 го UnitEnd @4 Fragment( ,Whitespace) "
                      "UnitStart(RomanNumeral) @5 четырнадцать @5 XIV UnitEnd @8 Fragment( ,Whitespace) "
                      "UnitStart(Numeral) @9 семь UnitEnd @10 Fragment(-,SpecialSign) @11 Fragment(ками,TargetLangLetter) "
                      "@15 Fragment(IIII,EnglishLetter) UnitStart(Numeral) @19 два UnitEnd @20 Fragment(+,SpecialSign) "
                      "@21 Fragment(й,TargetLangLetter)");
}

// Numbers are read only in Russian; the default language is Russian.
// Russian and Belarusian numbers are read, their words named alike (the
// Belarusian word forms data says them in Belarusian); English has no words.
TEST_F(IntegerNumberExtractionProcessorTest, RussianAndBelarusianNumbersAreRead)
{
    position(0);
    fragment("25", SC_NUMBER);
    // With English nothing is read, and the list is left unchanged for the next run.
    makeProcessor<IntegerNumberExtractionProcessor>({{"TtsLang", "en"}})->run(list);
    EXPECT_EQ(dump(), "@0 Fragment(25,Number)");
    makeProcessor<IntegerNumberExtractionProcessor>()->run(list);
    EXPECT_EQ(dump(), "UnitStart(Numeral) @0 двадцать @0 пять UnitEnd");
    // Clears the list so that the Belarusian run starts from a fresh "25".
    list.removeAll<TokenBase>();
    position(0);
    fragment("25", SC_NUMBER);
    makeProcessor<IntegerNumberExtractionProcessor>({{"TtsLang", "be"}})->run(list);
    EXPECT_EQ(dump(), "UnitStart(Numeral) @0 двадцать @0 пять UnitEnd");
    // An upper-case code is rejected when the processor is built, by the "isOk" check.
    EXPECT_EQ(test::failureOf([&] { makeProcessor<IntegerNumberExtractionProcessor>({{"TtsLang", "RU"}}); }), "isOk");
}

TEST_F(IntegerNumberExtractionProcessorTest, NumberWithoutWordsStaysWithAWarning)
{
    position(0);
    // An empty number fragment yields no words: it is kept as it is and reported as a warning.
    fragment("", SC_NUMBER);
    makeProcessor<IntegerNumberExtractionProcessor>({}, "IntegerNumberExtraction")->run(list);
    EXPECT_EQ(dump(), "@0 Fragment(,Number)");
    EXPECT_TRUE(env.listener.contains(SEVERITY_WARNING, "The '' number fragment can't be converted to cardinal numeral."));
}

TEST_F(IntegerNumberExtractionProcessorTest, NumberMustFollowItsPosition)
{
    // One processor is reused on two lists, so the checks below come from run and not from
    // construction.
    const auto processor = makeProcessor<IntegerNumberExtractionProcessor>();
    fragment("5", SC_NUMBER);
    // With no position at all before the number, the position check in run fails.
    EXPECT_EQ(test::failureOf([&] { processor->run(list); }), "posToken != NULL && posToken->type() == TT_POSITION");

    list.removeAll<TokenBase>();
    position(0);
    // A word between the position and the number also fails the check: the position must come
    // directly before the digits.
    word("дом");
    fragment("5", SC_NUMBER);
    EXPECT_EQ(test::failureOf([&] { processor->run(list); }), "posToken != NULL && posToken->type() == TT_POSITION");
}

}
