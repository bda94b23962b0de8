/*
 * Tests parsing and display of a word form. The constructor reads comma-separated key=value pieces
 * into a normal form and twenty grammatical attributes, and toString writes the set attributes
 * back. Cases cover equality with setter-built forms, the allocator the form uses, key order,
 * overwrites, blank trimming, round trips and the assertion text each malformed input raises.
 * PrintTo lets gtest show a failing form as its normal form and display text.
 */
#include <base/memory/proxy_allocator.h>
#include <base/string/string.h>
#include <base_test/engine_environment.h>
#include <core/data/data/word_form.h>
#include <core_test/failure.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace tts::engine;

namespace tts { namespace engine {

// Readable failure output: the normal form and the display text.
void PrintTo(const WordForm& form, std::ostream* os)
{
    String text;
    form.toString(text);
    *os << "{" << form.getNormForm().c_str() << "} " << text.c_str();
}

} }

namespace {

class WordFormTest : public ::testing::Test
{
protected:
    WordForm parse(const char* text) { return WordForm(env.allocator, String(text, env.allocator)); }

    std::string display(const WordForm& form)
    {
        // The non-empty start shows that toString replaces the output; an empty display means the
        // whole string was cleared.
        String out("stale text", env.allocator);
        form.toString(out);
        return out.c_str();
    }

    test::EngineEnvironment env;
};

TEST_F(WordFormTest, ParsesNormalFormAndAttributes)
{
    ProxyAllocator forms("WordForms", env.allocator);
    // The form gets its own allocator while the text sits on the fixture's, so the check at the
    // end shows which allocator the normal form uses.
    const WordForm form(forms, String("norm_form=кот,part_of_speech=noun,case=nominative", env.allocator));

    WordForm expected(env.allocator);
    expected.setNormForm(String("кот"));
    expected.setPartOfSpeech(POS_NOUN);
    expected.setCase(CASE_NOMINATIVE);
    EXPECT_EQ(form, expected);
    // The normal form string is held on the allocator passed to the constructor, not on the one
    // that holds the parsed text.
    EXPECT_EQ(&form.getNormForm().allocator(), &forms);
}

// Every key is recognised and the display text follows declaration order,
// whatever the order of the parsed pieces.
TEST_F(WordFormTest, AllTwentyAttributesDisplayInDeclarationOrder)
{
    // Keys are listed here with the last attribute first, so the check below would fail if display
    // kept the input order.
    const WordForm form = parse(
        "pronoun_part_of_speech_category=adverb,is_infinitive=notInfinitive,numeral_category=collective,shortness=short,"
        "adverb_type=relative,adjective_category=posesssive,proper_name=patronymic,comparision_degree=superlative,"
        "variability=notVariable,person=impersonal,mood=conjunctive,tense=future,voice=passive,transitivity=intransitive,"
        "aspect=imperfective,number=plural,animacy=inanimated,gender=common,case=vocative,part_of_speech=particle");

    EXPECT_EQ(display(form),
              "part_of_speech=particle, case=vocative, gender=common, animacy=inanimated, number=plural, "
              "aspect=imperfective, transitivity=intransitive, voice=passive, tense=future, mood=conjunctive, "
              "person=impersonal, variability=notVariable, comparision_degree=superlative, proper_name=patronymic, "
              "adjective_category=posesssive, adverb_type=relative, shortness=short, numeral_category=collective, "
              "is_infinitive=notInfinitive, pronoun_part_of_speech_category=adverb");
    EXPECT_EQ(form.getPartOfSpeech(), POS_PARTICLE);
    EXPECT_EQ(form.getCase(), CASE_VOCATIVE);
    EXPECT_EQ(form.getGender(), GENDER_COMMON);
    EXPECT_EQ(form.getAnimacy(), ANIMACY_INANIMATED);
    EXPECT_EQ(form.getNumber(), NUMBER_PLURAL);
    EXPECT_EQ(form.getAspect(), ASPECT_IMPERFECTIVE);
    EXPECT_EQ(form.getTransitivity(), TRANSITIVITY_INTRANSITIVE);
    EXPECT_EQ(form.getVoice(), VOICE_PASSIVE);
    EXPECT_EQ(form.getTense(), TENSE_FUTURE);
    EXPECT_EQ(form.getMood(), MOOD_CONJUNCTIVE);
    EXPECT_EQ(form.getPerson(), PERSON_IMPERSONAL);
    EXPECT_EQ(form.getVariability(), VARIABILITY_NOT_VARIABLE);
    EXPECT_EQ(form.getComparisionDegree(), COMPARISION_DEGREE_SUPERLATIVE);
    EXPECT_EQ(form.getProperName(), PROPER_NAME_PATRONYMIC);
    EXPECT_EQ(form.getAdjectiveCategory(), ADJECTIVE_CATEGORY_POSESSSIVE);
    EXPECT_EQ(form.getAdverbType(), ADVERB_TYPE_RELATIVE);
    EXPECT_EQ(form.getShortness(), SHORTNESS_SHORT);
    EXPECT_EQ(form.getNumeralCategory(), NUMERAL_CATEGORY_COLLECTIVE);
    EXPECT_EQ(form.getIsInfinitive(), INFINITIVE_NOT_INFINITIVE);
    EXPECT_EQ(form.getPronounPartOfSpeechCategory(), PRONOUN_POS_ADVERB);
}

// Pieces that leave the reading as it was: empty ones and unknown keys.
TEST_F(WordFormTest, TextsThatGiveTheDefaultReading)
{
    const WordForm empty(env.allocator);
    // Empty pieces are skipped, and keys are matched exactly: a blank key, an empty key and "Case"
    // with a capital are all unknown and ignored.
    for (const char* text : {"", ",", ",,", "foo=bar", " =genitive", "=genitive", "Case=genitive"})
        EXPECT_EQ(parse(text), empty) << "'" << text << "'";
}

TEST_F(WordFormTest, LaterPiecesOverwriteEarlierOnes)
{
    // The empty piece between the commas is skipped, and the second case and norm form win.
    const WordForm form = parse("case=genitive,norm_form=a,,case=dative,norm_form=b");
    EXPECT_EQ(form.getCase(), CASE_DATIVE);
    EXPECT_EQ(form.getNormForm(), "b");
}

// Blanks around keys and values are dropped, so the display text, which puts
// a blank after each comma, reads back with every attribute.
TEST_F(WordFormTest, BlanksAroundKeysAndValuesAreIgnored)
{
    // Blanks before the key, between the key and "=", and around the value are all trimmed,
    // including the one after a comma.
    for (const char* text : {" case=genitive", "case =genitive", "case= genitive ", "number=plural, case=genitive"})
        EXPECT_EQ(parse(text).getCase(), CASE_GENITIVE) << "'" << text << "'";

    const WordForm form = parse("tense=future,number=plural,person=impersonal,case=vocative,part_of_speech=particle");
    // Round trip: the display text of a five-attribute form parses back to an equal form.
    EXPECT_EQ(parse(display(form).c_str()), form) << display(form);
}

TEST_F(WordFormTest, MalformedPiecesAndUnknownNamesFail)
{
    struct Case
    {
        const char* text;
        const char* failure;
    };
    // Shape is checked before the key: "foo" alone fails for lacking "=", while "foo=bar" was
    // ignored above. A known key whose value is not in its table, including a capitalised or empty
    // value, fails the second check.
    const Case cases[] = {
        {"case", "paramKeyValue.size() == 2"},
        {"case=genitive,number", "paramKeyValue.size() == 2"},
        {"case=genitive=plural", "paramKeyValue.size() == 2"},
        {"foo", "paramKeyValue.size() == 2"},
        {"case=Nominative", "isOk"},
        {"case=", "isOk"},
        {"is_infinitive=*x", "isOk"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::failureOf([&] { parse(c.text); }), c.failure) << c.text;
}

TEST_F(WordFormTest, DisplayTextOmitsNormalFormAndUnspecifiedAttributes)
{
    WordForm form(env.allocator);
    // A default form and a form with only a normal form both display as empty, since the normal
    // form is not part of the display text.
    EXPECT_EQ(display(form), "");
    form.setNormForm(String("кошка"));
    EXPECT_EQ(display(form), "");

    form.setIsInfinitive(INFINITIVE_INFINITIVE);
    // A single attribute is written without a separator.
    EXPECT_EQ(display(form), "is_infinitive=infinitive");

    WordForm noun(env.allocator);
    noun.setPartOfSpeech(POS_NOUN);
    noun.setCase(CASE_GENITIVE);
    noun.setNumber(NUMBER_PLURAL);
    EXPECT_EQ(display(noun), "part_of_speech=noun, case=genitive, number=plural");
    // Setting an attribute back to "*" drops it from the text.
    noun.setCase(CASE_UNDEFINED);
    EXPECT_EQ(display(noun), "part_of_speech=noun, number=plural");
}

TEST_F(WordFormTest, DisplayOfValueOutsideItsTableFails)
{
    WordForm form(env.allocator);
    // INFINITIVE_END lies outside the table of names, so display fails the assertion on the
    // looked-up entry's name.
    form.setIsInfinitive(INFINITIVE_END);
    EXPECT_EQ(test::failureOf([&] { display(form); }), "(*i).name");
}

} // namespace
