/*
 * Tests how tokens are read from a description of named leaves and written back. A parameterised
 * test runs every row of kRoundTrips through create and then serialize and expects the same
 * leaves, and a table check makes sure each type but Lab has a row. Further tests look at values
 * held after creation, the allocator that text storage comes from, and the formats of word forms,
 * stress, Lab fields and speech samples. They also sort malformed or unknown values into those
 * that assert and those that become undefined.
 */
#include <base/enum.h>
#include <core/data/data/word_form.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/lab_token.h>
#include <core/data/token/phoneme_token.h>
#include <core/data/token/phonemic_word_token.h>
#include <core/data/token/position_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/speech_token.h>
#include <core/data/token/stress_lm_tag_start_token.h>
#include <core/data/token/syllable_end_token.h>
#include <core/data/token/synt_lm_tag_token.h>
#include <core/data/token/syntagma_start_token.h>
#include <core/data/token/text_token.h>
#include <core/data/token/unit_start_token.h>
#include <core/data/token/word_start_token.h>
#include <core/data/token/word_token.h>
#include <core_test/failure.h>
#include <core_test/token_fixture.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace tts::engine;
using test::Leaves;

namespace {

// A token description as the initial processor receives it.
struct Description
{
    const char* type;
    Leaves leaves;
};

// Lets gtest print a failing parameter as its type and leaves, e.g. Position { value="-17" }.
std::ostream& operator<<(std::ostream& out, const Description& d)
{
    out << d.type << " {";
    for (const auto& leaf : d.leaves)
        out << " " << leaf.first << "=\"" << leaf.second << "\"";
    return out << " }";
}

// Every type that can be made from a description, with its leaves in
// declaration order; a description that survives create then serialize
// unchanged. (Lab cannot be made from a description.)
const Description kRoundTrips[] = {
    {"Text", {{"value", "Привет, мир!"}}},
    {"Text", {{"value", ""}}},
    {"Position", {{"value", "-17"}}},
    {"Fragment", {{"value", "abc"}, {"category", "EnglishLetter"}}},
    {"UnitStart", {{"category", "Numeral"}}},
    {"UnitEnd", {}},
    {"Word", {{"value", "Кошки"}, {"case", "StartsWithCapital"}, {"formsList", "[part_of_speech=noun];[case=genitive]"}}},
    {"Word", {{"value", "и"}, {"case", "*"}, {"formsList", ""}}},
    {"WordStart", {}},
    {"WordEnd", {}},
    {"PunctuationMark", {{"value", "..."}, {"category", "..."}}},
    {"PhonemicWord", {{"value", "кошки"}, {"stress", "1"}, {"isAgPrimary", "True"}}},
    {"PhonemicWord", {{"value", "и"}, {"stress", "*"}, {"isAgPrimary", "False"}}},
    {"AccentGroupStart", {}},
    {"AccentGroupEnd", {}},
    {"SyllableStart", {}},
    {"SyllableEnd", {{"count", "3"}}},
    {"SyntagmaStart", {{"contour", "2"}, {"pause", "(,)"}, {"canBeSplitted", "True"}, {"hasManualSyntMarkup", "False"}}},
    {"SyntagmaEnd", {}},
    {"PhraseStart", {}},
    {"PhraseEnd", {}},
    {"Phoneme", {{"value", "sch"}}},
    {"Phoneme", {{"value", "*"}}},
    {"Speech", {{"sound", "AQD+/zQS"}, {"sampleFreq", "48000"}}},
    {"Speech", {{"sound", ""}, {"sampleFreq", "0"}}},
    {"AgLmTagStart", {}},
    {"AgLmTagEnd", {}},
    {"OrigLmTagStart", {}},
    {"OrigLmTagEnd", {}},
    {"ReplLmTagStart", {}},
    {"ReplLmTagEnd", {}},
    {"StressLmTagStart", {{"pos", "3"}}},
    {"StressLmTagStart", {{"pos", "*"}}},
    {"StressLmTagEnd", {}},
    {"SyntLmTag", {{"contour", "4"}, {"pause", "(?)"}}},
    {"SubLmTagStart", {}},
    {"SubLmTagEnd", {}},
};

class TokenRoundTripTest : public test::TokenFixture, public ::testing::WithParamInterface<Description>
{
};

TEST_P(TokenRoundTripTest, CreateThenSerializeGivesTheDescriptionBack)
{
    const Description& description = GetParam();
    // The row names its type as text, which is turned into the enumeration value by name.
    const TokenType type = enumeration::fromString<TokenType>(description.type);
    const TokenPtr<TokenBase> token = create(type, description.leaves);
    EXPECT_EQ(token->type(), type);
    // The output is compared twice, as leaves and as a DataBranch written directly, so both views
    // must agree with the row.
    EXPECT_EQ(serialized(*token), description.leaves);

    DataBranch written(env.allocator);
    token->serialize(written);
    EXPECT_EQ(written, branchOf(description.leaves));
    // A valid description must produce no listener message.
    EXPECT_TRUE(env.listener.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryCreatableType, TokenRoundTripTest, ::testing::ValuesIn(kRoundTrips));

TEST(TokenRoundTripTable, CoversEveryTypeButLab)
{
    // A set of type names, so duplicate rows count once and the check is for presence, not for the
    // number of rows.
    std::set<std::string> covered;
    for (const Description& d : kRoundTrips)
        covered.insert(d.type);
    for (TokenType t = enumeration::first<TokenType>(); t != enumeration::end<TokenType>(); t = enumeration::next(t))
        EXPECT_EQ(covered.count(enumeration::toString(t)), t == TT_LAB ? 0u : 1u) << enumeration::toString(t);
}

using TokenSerializationTest = test::TokenFixture;

TEST_F(TokenSerializationTest, CreatedTokensHoldTheDescribedValues)
{
    // Leaf texts are converted to typed values: a signed integer, category and phoneme names to
    // enumeration values, and a position index.
    EXPECT_EQ(createAs<PositionToken>({{"value", "-17"}})->getValue(), -17);
    EXPECT_EQ(createAs<FragmentToken>({{"value", "12"}, {"category", "Number"}})->getCategory(), SC_NUMBER);
    EXPECT_EQ(createAs<SyllableEndToken>({{"count", "3"}})->getCount(), 3);
    EXPECT_EQ(createAs<PhonemeToken>({{"value", "sch"}})->getValue(), PH_SCH);
    EXPECT_EQ(createAs<StressLmTagStartToken>({{"pos", "3"}})->getPos(), IndexPosition(3));

    const TokenPtr<SyntagmaStartToken> syntagma = createAs<SyntagmaStartToken>(
        {{"contour", "2"}, {"pause", "(,)"}, {"canBeSplitted", "True"}, {"hasManualSyntMarkup", "False"}});
    EXPECT_EQ(syntagma->getContour(), CT_2);
    EXPECT_EQ(syntagma->getPause(), PAUSE_COMMA);
    EXPECT_TRUE(syntagma->canBeSplitted());
    EXPECT_FALSE(syntagma->hasManualSyntMarkup());

    const TokenPtr<SyntLmTagToken> synt = createAs<SyntLmTagToken>({{"contour", "4"}, {"pause", "(?)"}});
    EXPECT_EQ(synt->getContour(), CT_4);
    EXPECT_EQ(synt->getPause(), PAUSE_QUESTION);
}

TEST_F(TokenSerializationTest, TextsDrawOnTheirTypesRunTimeAllocator)
{
    AllocatorBase& texts = token::getRunTime(TT_TEXT)->allocator();
    const TokenPtr<TextToken> text = createAs<TextToken>({{"value", "a text much longer than any short-string buffer"}});
    // More than the token's own size is counted, so the text's storage comes from the same Text
    // run-time allocator that the value reports.
    EXPECT_GT(texts.allocatedSize(), sizeof(TextToken));
    EXPECT_EQ(text->getValue(), "a text much longer than any short-string buffer");
    EXPECT_EQ(&text->getValue().allocator(), &texts);
}

TEST_F(TokenSerializationTest, WordStartReadsAndWritesNothing)
{
    // The value leaf in the description is ignored, and serializing writes no leaves even when the
    // token holds a value.
    const TokenPtr<WordStartToken> made = createAs<WordStartToken>({{"value", "ignored"}});
    EXPECT_TRUE(made->getValue().isEmpty());
    const TokenPtr<WordStartToken> word = token::make<WordStartToken>(env.allocator, text("кот"));
    EXPECT_EQ(word->getValue(), "кот");
    EXPECT_TRUE(serialized(*word).empty());
}

// ---- WordToken --------------------------------------------------------------

TEST_F(TokenSerializationTest, WordWithTwoFormsWritesEachDisplayTextInBrackets)
{
    // The norm form set here does not appear in the written formsList below; only part of speech,
    // case and number do.
    WordForm genitivePlural(env.allocator);
    genitivePlural.setNormForm(String("кошка", env.allocator));
    genitivePlural.setPartOfSpeech(POS_NOUN);
    genitivePlural.setCase(CASE_GENITIVE);
    genitivePlural.setNumber(NUMBER_PLURAL);
    WordForm verb(env.allocator);
    verb.setPartOfSpeech(POS_VERB);
    WordToken::FormsList forms{StlAllocator<WordForm>(env.allocator)};
    forms.push_back(genitivePlural);
    forms.push_back(verb);

    // Forms are written each in brackets and joined by semicolons, with attributes separated by a
    // comma and a blank; LC_LOWER is written as Lower.
    const TokenPtr<WordToken> word = token::make<WordToken>(env.allocator, text("кошек"), LC_LOWER, forms);
    EXPECT_EQ(serialized(*word), (Leaves{{"value", "кошек"},
                                         {"case", "Lower"},
                                         {"formsList", "[part_of_speech=noun, case=genitive, number=plural];[part_of_speech=verb]"}}));
}

TEST_F(TokenSerializationTest, WordReadsEachBracketedFormByTheWordFormRules)
{
    // The display text puts a blank after each comma; every attribute of
    // each reading still reads back.
    const TokenPtr<WordToken> word = createAs<WordToken>(
        {{"value", "кошек"},
         {"case", "Lower"},
         {"formsList", "[part_of_speech=noun, case=genitive, number=plural];[part_of_speech=verb]"}});
    ASSERT_EQ(word->getFormsList().size(), 2u);
    const WordForm& first = word->getFormsList()[0];
    EXPECT_EQ(first.getPartOfSpeech(), POS_NOUN);
    EXPECT_EQ(first.getCase(), CASE_GENITIVE);
    EXPECT_EQ(first.getNumber(), NUMBER_PLURAL);
    EXPECT_EQ(word->getFormsList()[1].getPartOfSpeech(), POS_VERB);
    EXPECT_EQ(word->getCase(), LC_LOWER);

    // Unlike in the written text, a norm_form attribute is read back, and attributes may be given
    // without blanks.
    const TokenPtr<WordToken> exact = createAs<WordToken>(
        {{"value", "кот"}, {"case", "*"}, {"formsList", "[norm_form=кот,part_of_speech=noun,case=nominative]"}});
    ASSERT_EQ(exact->getFormsList().size(), 1u);
    EXPECT_EQ(exact->getFormsList()[0].getNormForm(), "кот");
    EXPECT_EQ(exact->getFormsList()[0].getCase(), CASE_NOMINATIVE);
}

TEST_F(TokenSerializationTest, WordFormsListPiecesAreKeptEvenWhenEmpty)
{
    // An empty formsList gives no forms, not one default form.
    EXPECT_TRUE(createAs<WordToken>({{"value", "и"}, {"case", "*"}, {"formsList", ""}})->getFormsList().empty());

    // Empty pieces and bare brackets are default readings, in order.
    const TokenPtr<WordToken> word = createAs<WordToken>({{"value", "и"}, {"case", "*"}, {"formsList", "[];;[case=dative]"}});
    ASSERT_EQ(word->getFormsList().size(), 3u);
    EXPECT_EQ(word->getFormsList()[0], WordForm(env.allocator));
    EXPECT_EQ(word->getFormsList()[1], WordForm(env.allocator));
    EXPECT_EQ(word->getFormsList()[2].getCase(), CASE_DATIVE);
}

TEST_F(TokenSerializationTest, WordConstructorsDefaultCaseAndForms)
{
    WordForm noun(env.allocator);
    noun.setPartOfSpeech(POS_NOUN);

    const TokenPtr<WordToken> plain = token::make<WordToken>(env.allocator, text("кот"));
    // Without a case argument the case is LC_UNDEFINED, and without forms the list is empty; a
    // single form becomes a one-entry list.
    EXPECT_EQ(plain->getCase(), LC_UNDEFINED);
    EXPECT_TRUE(plain->getFormsList().empty());
    EXPECT_EQ(token::make<WordToken>(env.allocator, text("Кот"), LC_STARTS_WITH_CAPITAL)->getCase(), LC_STARTS_WITH_CAPITAL);

    const TokenPtr<WordToken> withForm = token::make<WordToken>(env.allocator, text("кот"), noun);
    EXPECT_EQ(withForm->getCase(), LC_UNDEFINED);
    ASSERT_EQ(withForm->getFormsList().size(), 1u);
    EXPECT_EQ(withForm->getFormsList()[0], noun);

    const TokenPtr<WordToken> withCaseAndForm = token::make<WordToken>(env.allocator, text("КОТ"), LC_UPPER, noun);
    EXPECT_EQ(withCaseAndForm->getCase(), LC_UPPER);
    EXPECT_EQ(withCaseAndForm->getFormsList().size(), 1u);
}

TEST_F(TokenSerializationTest, WordReadingFailures)
{
    // Case names must match exactly, so lower asserts where Lower is accepted. An attribute
    // without = fails the key-value split, and a missing formsList leaf fails the branch lookup
    // and logs an error naming the leaf.
    EXPECT_EQ(test::failureOf([&] { create(TT_WORD, {{"value", "и"}, {"case", "lower"}, {"formsList", ""}}); }), "isOk");
    EXPECT_EQ(test::failureOf([&] { create(TT_WORD, {{"value", "и"}, {"case", "*"}, {"formsList", "[case]"}}); }),
              "paramKeyValue.size() == 2");
    EXPECT_EQ(test::failureOf([&] { create(TT_WORD, {{"value", "и"}, {"case", "*"}}); }), "false");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "There is no 'formsList' list in databranch."));
}

// ---- PhonemicWordToken ------------------------------------------------------

TEST_F(TokenSerializationTest, PhonemicWordStressIsAStarWhenUnsetAndADecimalOtherwise)
{
    const TokenPtr<PhonemicWordToken> unset = token::make<PhonemicWordToken>(env.allocator, text("кот"));
    // An unset stress is written as *, and isAgPrimary is written as True or False.
    EXPECT_EQ(serialized(*unset), (Leaves{{"value", "кот"}, {"stress", "*"}, {"isAgPrimary", "False"}}));

    const TokenPtr<PhonemicWordToken> first =
        token::make<PhonemicWordToken>(env.allocator, text("окна"), IndexPosition(0), true);
    EXPECT_EQ(serialized(*first), (Leaves{{"value", "окна"}, {"stress", "0"}, {"isAgPrimary", "True"}}));

    // Reading * gives an unset stress, and 0 gives a set stress at index zero.
    EXPECT_FALSE(createAs<PhonemicWordToken>({{"value", "кот"}, {"stress", "*"}, {"isAgPrimary", "False"}})->getStress().isSet());
    const TokenPtr<PhonemicWordToken> read =
        createAs<PhonemicWordToken>({{"value", "окна"}, {"stress", "0"}, {"isAgPrimary", "True"}});
    EXPECT_EQ(read->getStress(), IndexPosition(0));
    EXPECT_TRUE(read->isAgPrimary());
}

TEST_F(TokenSerializationTest, PhonemicWordReadingFailures)
{
    // This stress text is not accepted as a set position and trips the isSet check. Booleans must
    // be spelled True or False, so true asserts.
    EXPECT_EQ(test::failureOf([&] {
                  create(TT_PHONEMIC_WORD, {{"value", "кот"}, {"stress", "18446744073709551615"}, {"isAgPrimary", "False"}});
              }),
              "isSet()");
    EXPECT_EQ(test::failureOf([&] { create(TT_PHONEMIC_WORD, {{"value", "кот"}, {"stress", "1"}, {"isAgPrimary", "true"}}); }),
              "false && \"String to bool conversion\"");
}

// ---- Tolerant and asserting name lookups ------------------------------------

TEST_F(TokenSerializationTest, SyntagmaStartToleratesUnknownNamesButSyntLmTagDoesNot)
{
    const TokenPtr<SyntagmaStartToken> syntagma = createAs<SyntagmaStartToken>(
        {{"contour", "7"}, {"pause", "(x)"}, {"canBeSplitted", "False"}, {"hasManualSyntMarkup", "True"}});
    // SyntagmaStart turns the unknown contour 7 and pause (x) into undefined values and still
    // reads the flags; SyntLmTag asserts on either unknown name.
    EXPECT_EQ(syntagma->getContour(), CT_UNDEFINED);
    EXPECT_EQ(syntagma->getPause(), PAUSE_UNDEFINED);
    EXPECT_TRUE(syntagma->hasManualSyntMarkup());

    EXPECT_EQ(test::failureOf([&] { create(TT_SYNT_LM_TAG, {{"contour", "7"}, {"pause", "(,)"}}); }), "isOk");
    EXPECT_EQ(test::failureOf([&] { create(TT_SYNT_LM_TAG, {{"contour", "1"}, {"pause", "(x)"}}); }), "isOk");
}

TEST_F(TokenSerializationTest, UnknownNamesPerClass)
{
    // UnitStart and Phoneme fall back to undefined for unknown names, while Fragment and
    // PunctuationMark assert on them.
    EXPECT_EQ(createAs<UnitStartToken>({{"category", "Number"}})->getCategory(), UC_UNDEFINED);
    EXPECT_EQ(createAs<PhonemeToken>({{"value", "Aa"}})->getValue(), PH_UNDEFINED);
    EXPECT_EQ(test::failureOf([&] { create(TT_FRAGMENT, {{"value", "a"}, {"category", "Letter"}}); }), "isOk");
    EXPECT_EQ(test::failureOf([&] { create(TT_PUNCTUATION_MARK, {{"value", "?!"}, {"category", "?!"}}); }), "isOk");
}

TEST_F(TokenSerializationTest, MissingLeafFailsTheBranchLookup)
{
    // The leaf is named text instead of value, so the value lookup fails and logs the missing
    // leaf's name.
    EXPECT_EQ(test::failureOf([&] { create(TT_TEXT, {{"text", "a"}}); }), "false");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "There is no 'value' list in databranch."));
}

// ---- LabToken ---------------------------------------------------------------

TokenPtr<LabToken> sampleLab(AllocatorBase& allocator)
{
    // The arguments follow the order of the serialized leaves, p1 to j3 in the next test, 53
    // values in all.
    return token::make<LabToken>(allocator,
                                 PH_UNDEFINED, PH_PAU, PH_M, PH_AA, PH_PAU, 1, 2,
                                 false, false, -1,
                                 true, true, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, PH_AA,
                                 false, false, -1,
                                 String("x", allocator), -1,
                                 String("content", allocator), 1, 1, 1, 1, 1, 2, 0,
                                 String("x", allocator), -1,
                                 -1, -1,
                                 1, -1, 1, 1, String("NONE", allocator),
                                 -1, -1,
                                 1, 1, 1);
}

TEST_F(TokenSerializationTest, LabWritesXForMissingPhonemesAndMinusOneAndDigitsForFlags)
{
    // From the expected leaves, PH_UNDEFINED and -1 are written as x, false as 0 and true as 1;
    // strings are written as they are, including one that is itself x.
    const Leaves expected = {
        {"p1", "x"}, {"p2", "pau"}, {"p3", "m"}, {"p4", "aa"}, {"p5", "pau"}, {"p6", "1"}, {"p7", "2"},
        {"a1", "0"}, {"a2", "0"}, {"a3", "x"},
        {"b1", "1"}, {"b2", "1"}, {"b3", "2"}, {"b4", "1"}, {"b5", "1"}, {"b6", "1"}, {"b7", "1"}, {"b8", "1"},
        {"b9", "1"}, {"b10", "1"}, {"b11", "1"}, {"b12", "2"}, {"b13", "2"}, {"b14", "2"}, {"b15", "2"}, {"b16", "aa"},
        {"c1", "0"}, {"c2", "0"}, {"c3", "x"},
        {"d1", "x"}, {"d2", "x"},
        {"e1", "content"}, {"e2", "1"}, {"e3", "1"}, {"e4", "1"}, {"e5", "1"}, {"e6", "1"}, {"e7", "2"}, {"e8", "0"},
        {"f1", "x"}, {"f2", "x"},
        {"g1", "x"}, {"g2", "x"},
        {"h1", "1"}, {"h2", "x"}, {"h3", "1"}, {"h4", "1"}, {"h5", "NONE"},
        {"i1", "x"}, {"i2", "x"},
        {"j1", "1"}, {"j2", "1"}, {"j3", "1"},
    };
    const TokenPtr<LabToken> lab = sampleLab(env.allocator);
    EXPECT_EQ(expected.size(), 53u);
    EXPECT_EQ(serialized(*lab), expected);
    // fields() exposes the stored values, here a phoneme and a string.
    EXPECT_EQ(lab->fields().p3, PH_M);
    EXPECT_EQ(lab->fields().e1, "content");
}

TEST_F(TokenSerializationTest, LabCannotBeCreatedFromADescription)
{
    const TokenPtr<LabToken> lab = sampleLab(env.allocator);
    DataBranch description(env.allocator);
    // Even a description serialized from a real Lab token cannot be read back.
    lab->serialize(description);
    AllocatorBase& labs = token::getRunTime(TT_LAB)->allocator();
    const std::size_t before = labs.allocatedSize();

    EXPECT_EQ(test::failureOf([&] { token::getRunTime(TT_LAB)->create(description); }),
              "false && \"LabToken parsing is incomlete.\"");
    EXPECT_EQ(test::failureOf([&] { create(TT_LAB, {}); }), "false && \"LabToken parsing is incomlete.\"");
    // The failed creations leave the Lab allocator's count unchanged.
    EXPECT_EQ(labs.allocatedSize(), before);
}

// ---- SpeechToken ------------------------------------------------------------

TEST_F(TokenSerializationTest, SpeechSamplesAreBase64OfTheirBytesLowByteFirst)
{
    SpeechToken::Samples samples{StlAllocator<std::int16_t>(env.allocator)};
    samples.push_back(1);
    samples.push_back(-2);
    samples.push_back(0x1234);
    const TokenPtr<SpeechToken> speech = token::make<SpeechToken>(env.allocator, samples, 48000u);
    // The samples 1, -2 and 0x1234 give this sound text, and sampleFreq is written as a decimal.
    EXPECT_EQ(serialized(*speech), (Leaves{{"sound", "AQD+/zQS"}, {"sampleFreq", "48000"}}));

    const TokenPtr<SpeechToken> read = createAs<SpeechToken>({{"sound", "AQD+/zQS"}, {"sampleFreq", "22050"}});
    // Reading turns the same text back into the three samples; sampleFreq is read on its own,
    // independent of the sound.
    EXPECT_EQ(std::vector<std::int16_t>(read->getSound().begin(), read->getSound().end()),
              (std::vector<std::int16_t>{1, -2, 0x1234}));
    EXPECT_EQ(read->getSampleFreq(), 22050u);
}

TEST_F(TokenSerializationTest, SpeechWithAnOddNumberOfBytesFails)
{
    AllocatorBase& speeches = token::getRunTime(TT_SPEECH)->allocator();
    // Both sound texts give a byte count that is not a multiple of two, which asserts because each
    // sample takes two bytes.
    EXPECT_EQ(test::failureOf([&] { create(TT_SPEECH, {{"sound", "AAAA"}, {"sampleFreq", "48000"}}); }),
              "byteSound.size() % 2 == 0");
    EXPECT_EQ(test::failureOf([&] { create(TT_SPEECH, {{"sound", "AA=="}, {"sampleFreq", "48000"}}); }),
              "byteSound.size() % 2 == 0");
    // Nothing is left in the Speech allocator after the failed reads.
    EXPECT_EQ(speeches.allocatedSize(), 0u);
}

} // namespace
