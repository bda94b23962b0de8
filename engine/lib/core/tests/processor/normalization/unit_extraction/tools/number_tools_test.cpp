#include <core/data/data/word_form.h>
#include <core/data/token/word_token.h>
#include <core/processor/normalization/unit_extraction/tools/number_tools.h>
#include <core_test/failure.h>
#include <core_test/token_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

class NumberToolsTest : public test::TokenFixture
{
protected:
    // The words as "value/tags": "m" or "f" for the gender, then the case
    // and number of a class word ("gen.pl"); a plain number word in the
    // nominative has no tags. Every word must be a cardinal numeral with
    // exactly one reading.
    std::string read(const char* digits, NumeralCategory category = NUMERAL_CATEGORY_CARDINAL, TtsLang lang = TL_RU)
    {
        number_tools::NumeralWords words;
        const bool hasWords = number_tools::numberToNumeral(env.allocator, text(digits), category, words, lang);
        EXPECT_EQ(hasWords, !words.empty());
        std::string out;
        for (const TokenPtr<WordToken>& word : words)
        {
            EXPECT_EQ(word->getCase(), LC_UNDEFINED);
            EXPECT_EQ(word->getFormsList().size(), 1u);
            const WordForm& form = word->getFormsList().front();
            EXPECT_EQ(form.getPartOfSpeech(), POS_NUMERAL);
            EXPECT_EQ(form.getNumeralCategory(), NUMERAL_CATEGORY_CARDINAL);
            out += out.empty() ? "" : " ";
            out += word->getValue().c_str();
            out += tags(form);
        }
        return out;
    }

private:
    static std::string tags(const WordForm& form)
    {
        static const char* const kGenders[] = {"", "m", "f"};
        static const char* const kCases[] = {"", "nom", "gen"};
        static const char* const kNumbers[] = {"", "sg", "pl"};
        std::string tags = kGenders[form.getGender()];
        if (form.getNumber() != NUMBER_UNDEFINED)
            tags += std::string(tags.empty() ? "" : ".") + kCases[form.getCase()] + "." + kNumbers[form.getNumber()];
        else
            EXPECT_EQ(form.getCase(), CASE_NOMINATIVE);
        return tags.empty() ? "" : "/" + tags;
    }
};

TEST_F(NumberToolsTest, ReadsNumbersByClassesOfThreeDigits)
{
    const struct
    {
        const char* digits;
        const char* words;
    } cases[] = {
        {"0", "ноль"},
        {"1", "один/m"},
        {"2", "два/m"},
        {"7", "семь"},
        {"10", "десять"},
        {"15", "пятнадцать"},
        {"40", "сорок"},
        {"25", "двадцать пять"},
        {"100", "сто"},
        {"105", "сто пять"},
        {"110", "сто десять"},
        {"999", "девятьсот девяносто девять"},
        // One thousand at the head of a number is the class word alone.
        {"1000", "тысяча/f.nom.sg"},
        {"1001", "тысяча/f.nom.sg один/m"},
        {"1001000", "один/m миллион/m.nom.sg один/f тысяча/f.nom.sg"},
        {"2021", "два/f тысяча/f.gen.sg двадцать один/m"},
        {"5000", "пять тысяча/f.gen.pl"},
        {"11000", "одиннадцать тысяча/f.gen.pl"},
        {"21000", "двадцать один/f тысяча/f.nom.sg"},
        {"40000", "сорок тысяча/f.gen.pl"},
        {"100000", "сто тысяча/f.gen.pl"},
        {"102000", "сто два/f тысяча/f.gen.sg"},
        // A group ending in 11 to 19 takes the genitive plural whatever its length.
        {"111000", "сто одиннадцать тысяча/f.gen.pl"},
        {"212000", "двести двенадцать тысяча/f.gen.pl"},
        {"1000000", "один/m миллион/m.nom.sg"},
        // A group of zeros says nothing, not even its class word.
        {"3000000", "три миллион/m.gen.sg"},
        {"2000001", "два/m миллион/m.gen.sg один/m"},
        {"1000000000", "один/m миллиард/m.nom.sg"},
        {"123456789012345", "сто двадцать три триллион/m.gen.sg четыреста пятьдесят шесть миллиард/m.gen.pl "
                            "семьсот восемьдесят девять миллион/m.gen.pl двенадцать тысяча/f.gen.pl триста сорок пять"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.digits), c.words) << c.digits;
}

// Above fifteen digits there is no class word left, and a leading zero is
// read as written; only the digit 1 has a gender then.
TEST_F(NumberToolsTest, ReadsLongNumbersAndLeadingZerosDigitByDigit)
{
    EXPECT_EQ(read("007"), "ноль ноль семь");
    EXPECT_EQ(read("0121"), "ноль один/m два один/m");
    EXPECT_EQ(read("000"), "ноль ноль ноль");
    EXPECT_EQ(read("1234567890123456"), "один/m два три четыре пять шесть семь восемь девять ноль один/m два три четыре пять шесть");
}

TEST_F(NumberToolsTest, OnlyCardinalNumbersHaveWords)
{
    EXPECT_EQ(read("21", NUMERAL_CATEGORY_UNDEFINED), "двадцать один/m");
    EXPECT_EQ(read("21", NUMERAL_CATEGORY_ORDINAL), "");
    EXPECT_EQ(read("21", NUMERAL_CATEGORY_COLLECTIVE), "");
    EXPECT_EQ(read(""), "");

    // The output is cleared first.
    number_tools::NumeralWords words;
    number_tools::numberToNumeral(env.allocator, text("5"), NUMERAL_CATEGORY_CARDINAL, words);
    EXPECT_FALSE(number_tools::numberToNumeral(env.allocator, text("5"), NUMERAL_CATEGORY_ORDINAL, words));
    EXPECT_TRUE(words.empty());
}

TEST_F(NumberToolsTest, CharactersThatAreNotDigitsFailTheLookup)
{
    for (const char* digits : {"12a", "0x", "1 000", "١٢"})
    {
        number_tools::NumeralWords words;
        EXPECT_EQ(test::failureOf([&] { number_tools::numberToNumeral(env.allocator, text(digits), NUMERAL_CATEGORY_CARDINAL, words); }),
                  "success")
            << digits;
    }
}

}

namespace {

using number_tools::Agreement;

TEST_F(NumberToolsTest, CountedNounAgreesWithTheLastWordOfItsNumber)
{
    const struct
    {
        const char* lastWord;
        Case wordCase;
        Number number;
    } cases[] = {
        {"один", CASE_NOMINATIVE, NUMBER_SINGULAR},  {"два", CASE_GENITIVE, NUMBER_SINGULAR},
        {"четыре", CASE_GENITIVE, NUMBER_SINGULAR},  {"пять", CASE_GENITIVE, NUMBER_PLURAL},
        {"одиннадцать", CASE_GENITIVE, NUMBER_PLURAL}, {"ноль", CASE_GENITIVE, NUMBER_PLURAL},
        // After a class word the noun is counted by thousands: пять тысяч рублей, две тысячи рублей.
        {"тысяча", CASE_GENITIVE, NUMBER_PLURAL},    {"миллион", CASE_GENITIVE, NUMBER_PLURAL},
    };
    for (const auto& c : cases)
    {
        const Agreement agreement = number_tools::countAgreement(text(c.lastWord));
        EXPECT_EQ(agreement.wordCase, c.wordCase) << c.lastWord;
        EXPECT_EQ(agreement.number, c.number) << c.lastWord;
    }
}

// Belarusian counts with два, тры, чатыры in the nominative plural (дзве
// тысячы, тры мільёны, два працэнты); every other count agrees as in Russian.
TEST_F(NumberToolsTest, BelarusianCountsTwoToFourInTheNominativePlural)
{
    const struct
    {
        const char* digits;
        const char* words;
    } numbers[] = {
        {"2021", "два/f тысяча/f.nom.pl двадцать один/m"},
        {"3000000", "три миллион/m.nom.pl"},
        {"21000", "двадцать один/f тысяча/f.nom.sg"},
        {"12000", "двенадцать тысяча/f.gen.pl"},
        {"45000", "сорок пять тысяча/f.gen.pl"},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(read(c.digits, NUMERAL_CATEGORY_CARDINAL, TL_BE), c.words) << c.digits;
    const struct
    {
        const char* lastWord;
        Case wordCase;
        Number number;
    } counts[] = {
        {"один", CASE_NOMINATIVE, NUMBER_SINGULAR}, {"два", CASE_NOMINATIVE, NUMBER_PLURAL},
        {"четыре", CASE_NOMINATIVE, NUMBER_PLURAL}, {"пять", CASE_GENITIVE, NUMBER_PLURAL},
        {"четырнадцать", CASE_GENITIVE, NUMBER_PLURAL},
    };
    for (const auto& c : counts)
    {
        const Agreement agreement = number_tools::countAgreement(text(c.lastWord), TL_BE);
        EXPECT_EQ(agreement.wordCase, c.wordCase) << c.lastWord;
        EXPECT_EQ(agreement.number, c.number) << c.lastWord;
        EXPECT_EQ(number_tools::isAfterOne(agreement), c.number == NUMBER_SINGULAR) << c.lastWord;
    }
}

TEST_F(NumberToolsTest, GovernedCaseKeepsTheCountsGenitivesOnlyInTheAccusative)
{
    const Agreement one{CASE_NOMINATIVE, NUMBER_SINGULAR};
    const Agreement few{CASE_GENITIVE, NUMBER_SINGULAR};
    const Agreement many{CASE_GENITIVE, NUMBER_PLURAL};
    const Agreement beFew{CASE_NOMINATIVE, NUMBER_PLURAL};
    const struct
    {
        Agreement agreement;
        Case governed;
        Agreement expected;
    } cases[] = {
        {few, CASE_UNDEFINED, few},
        {one, CASE_NOMINATIVE, one},
        // через 1000 лет: тысячу; через 2000 лет: две тысячи; через 5000: пять тысяч.
        {one, CASE_ACCUSATIVE, {CASE_ACCUSATIVE, NUMBER_SINGULAR}},
        {few, CASE_ACCUSATIVE, few},
        {many, CASE_ACCUSATIVE, many},
        // к 1000: тысяче; к 2000: двум тысячам; с 5000: пятью тысячами.
        {one, CASE_DATIVE, {CASE_DATIVE, NUMBER_SINGULAR}},
        {few, CASE_DATIVE, {CASE_DATIVE, NUMBER_PLURAL}},
        {many, CASE_INSTRUMENTAL, {CASE_INSTRUMENTAL, NUMBER_PLURAL}},
        {few, CASE_GENITIVE, {CASE_GENITIVE, NUMBER_PLURAL}},
        // Belarusian: праз 2000 гадоў: дзве тысячы; з 2000: дзвюма тысячамі.
        {beFew, CASE_ACCUSATIVE, beFew},
        {beFew, CASE_NOMINATIVE, beFew},
        {beFew, CASE_INSTRUMENTAL, {CASE_INSTRUMENTAL, NUMBER_PLURAL}},
    };
    for (const auto& c : cases)
    {
        const Agreement governed = number_tools::governedAgreement(c.agreement, c.governed);
        EXPECT_EQ(governed.wordCase, c.expected.wordCase) << c.governed;
        EXPECT_EQ(governed.number, c.expected.number) << c.governed;
    }
}

}
