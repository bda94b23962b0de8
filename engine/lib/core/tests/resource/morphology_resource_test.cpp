/*
 * Tests a morphology resource that analyses a word against database tables. Lemmas name stems and
 * their paradigm ids. Paradigm rules are bracketed triples of ending, form id and a third field
 * that can hold a prefix. Form rows give grammatical attributes, and Prefix and ChangablePrefix
 * list prefixes. The fixture creates the tables, and each test inserts rows before calling
 * analyse. analyse builds a new resource, runs findForms and writes each WordForm found as normal
 * form plus attribute text. Tests cover stem and ending splits, reading order, form columns, the
 * «ё» retry, prefixes, data errors and a missing table.
 */
#include <base/string/string.h>
#include <core/data/data/word_form.h>
#include <core/resource/resource/morphology_resource.h>
#include <core_test/failure.h>
#include <core_test/format_error.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

using Readings = std::vector<std::string>;

class MorphologyResourceTest : public test::ResourceFixture
{
protected:
    // Creates empty morphology tables, so each test inserts only the rows it needs.
    MorphologyResourceTest() { db.morphologyTables(); }

    // Nouns «кот» and the pronoun «он», whose stem is empty.
    void addNounsAndPronouns()
    {
        // Paradigm 1 has an empty ending for form 1, «а» for form 2 and «у» for form 3. The third
        // field of each rule is empty.
        db.lemma("кот", "1").paradigm(1, "[,1,],[а,2,],[у,3,]");
        db.form(1, "noun", "nominative", "singular").form(2, "noun", "genitive", "singular").form(3, "noun", "dative", "singular");
        // The lemma "#" stands for the empty stem, so the endings of paradigm 2 are whole words.
        db.lemma("#", "2").paradigm(2, "[он,4,],[его,5,]");
        db.form(4, "pronoun", "nominative").form(5, "pronoun", "genitive");
    }

    // Every reading as "normal form: display text", in the order found.
    Readings analyse(const char* word)
    {
        // A new resource is built for each call, so rows inserted earlier in a test are seen by
        // every later call.
        const auto morphology = make<MorphologyResource>("Morphology", {});
        // Starts with one default entry, so the check below shows that a failed analysis leaves
        // forms empty.
        std::vector<WordForm> forms{WordForm(env.allocator)};
        const bool isFound = morphology->findForms(text(word), forms);
        EXPECT_EQ(isFound, !forms.empty());
        Readings readings;
        String display(env.allocator);
        for (const WordForm& form : forms)
        {
            form.toString(display);
            // The display text holds only the attributes. The normal form is added in front of it
            // separately.
            readings.push_back(std::string(form.getNormForm().c_str()) + ": " + display.c_str());
        }
        return readings;
    }
};

TEST_F(MorphologyResourceTest, SplitsTheWordIntoStemAndEnding)
{
    addNounsAndPronouns();
    // «кота» splits into stem «кот» and ending «а», which gives form 2. The normal form is the
    // stem plus the paradigm's first ending, here empty.
    EXPECT_EQ(analyse("кота"), Readings{"кот: part_of_speech=noun, case=genitive, number=singular"});
    EXPECT_EQ(analyse("кот"), Readings{"кот: part_of_speech=noun, case=nominative, number=singular"});
    // The empty stem is the lemma "#"; the normal form is the first ending.
    EXPECT_EQ(analyse("его"), Readings{"он: part_of_speech=pronoun, case=genitive"});
    // «о» is no ending of paradigm 1, and no lemma fits «пёс».
    EXPECT_EQ(analyse("кото"), Readings{});
    EXPECT_EQ(analyse("пёс"), Readings{});
}

TEST_F(MorphologyResourceTest, ReadingsComeShortestStemFirstAndInParadigmOrder)
{
    db.lemma("стек", "3").paradigm(3, "[ать,6,],[ло,7,]");
    // The lemma lists paradigm 5 before 4, so for «стекл» plus «о» the prepositional reading
    // (paradigm 5) comes before the nominative one (paradigm 4).
    db.lemma("стекл", "5,4").paradigm(4, "[о,8,],[а,9,]").paradigm(5, "[ышко,10,],[о,11,]");
    db.form(6, "verb", "").form(7, "verb", "", "singular").form(8, "noun", "nominative").form(9, "noun", "genitive");
    db.form(10, "noun", "accusative").form(11, "noun", "prepositional");
    // «стек» is the shorter stem, so its verb reading comes first. Each normal form is its stem
    // plus its own paradigm's first ending: стек+ать, стекл+ышко, стекл+о. Form 6's empty case
    // adds no attribute.
    EXPECT_EQ(analyse("стекло"), (Readings{
                                     "стекать: part_of_speech=verb, number=singular",
                                     "стеклышко: part_of_speech=noun, case=prepositional",
                                     "стекло: part_of_speech=noun, case=nominative",
                                 }));
}

// Every column of a form row becomes its attribute; empty and NULL texts
// and flags other than 1 leave the attribute unspecified.
TEST_F(MorphologyResourceTest, FormRowsBecomeWordForms)
{
    db.lemma("x", "1").paradigm(1, "[а,1,],[б,2,],[в,3,]");
    // Five flag columns hold 1 and become fixed values: mood=imperative, variability=notVariable,
    // adjective_category=qualitative, shortness=short and is_infinitive=infinitive. The text
    // columns keep their own values.
    db.execute("INSERT INTO Form VALUES (1, 'verb', 'dative', 'feminine', 'animated', 'plural', 'perfective', 'transitive', "
               "'active', 'past', 1, 'third', 1, 'comparative', 'name', 1, 'relative', 1, 'ordinal', 1, 'adverb');");
    // Row 2 holds '*' as part of speech and '', NULL, 0 or 2 elsewhere. None of these sets an
    // attribute, so the reading shows none.
    db.execute("INSERT INTO Form VALUES (2, '*', '', NULL, '', NULL, '', NULL, '', NULL, 0, '', 2, NULL, '', 0, NULL, 0, '', 0, NULL);");
    // Only part_of_speech is given, as an empty text. DataErrors shows that a NULL part of speech
    // is a data error.
    db.execute("INSERT INTO Form (form_id, part_of_speech) VALUES (3, '');");
    EXPECT_EQ(analyse("xа"), Readings{"xа: part_of_speech=verb, case=dative, gender=feminine, animacy=animated, number=plural, "
                                      "aspect=perfective, transitivity=transitive, voice=active, tense=past, mood=imperative, "
                                      "person=third, variability=notVariable, comparision_degree=comparative, proper_name=name, "
                                      "adjective_category=qualitative, adverb_type=relative, shortness=short, "
                                      "numeral_category=ordinal, is_infinitive=infinitive, pronoun_part_of_speech_category=adverb"});
    // Every form keeps the normal form «xа», because the normal form is the stem plus the
    // paradigm's first ending.
    EXPECT_EQ(analyse("xб"), Readings{"xа: "});
    EXPECT_EQ(analyse("xв"), Readings{"xа: "});
}

TEST_F(MorphologyResourceTest, YoTypedWordIsFoundOnTheSecondPass)
{
    db.lemma("елк", "1").paradigm(1, "[а,1,],[и,2,]");
    db.lemma("ёж", "2").paradigm(2, "[,1,]");
    db.form(1, "noun", "nominative").form(2, "noun", "genitive");
    EXPECT_EQ(analyse("елки"), Readings{"елка: part_of_speech=noun, case=genitive"});
    // «ёлки» fails as typed and is then analysed with «е» in place of «ё». The normal form comes
    // from the tables, so it is «елка».
    EXPECT_EQ(analyse("ёлки"), Readings{"елка: part_of_speech=noun, case=genitive"});
    // The tables know «ёж» with «ё»: found on the first pass, and not as «еж».
    EXPECT_EQ(analyse("ёж"), Readings{"ёж: part_of_speech=noun, case=nominative"});
    // The retry goes only from «ё» to «е», so «еж» never reaches the lemma «ёж».
    EXPECT_EQ(analyse("еж"), Readings{});
}

TEST_F(MorphologyResourceTest, PrefixesGlueToKnownWords)
{
    addNounsAndPronouns();
    db.value("Prefix", "value", "не");
    // The prefix «не» is cut off, the rest is analysed, and «не» is glued back onto the normal
    // form, giving «некот» and «неон».
    EXPECT_EQ(analyse("некота"), Readings{"некот: part_of_speech=noun, case=genitive, number=singular"});
    EXPECT_EQ(analyse("неего"), Readings{"неон: part_of_speech=pronoun, case=genitive"});

    // A changeable prefix is named by the paradigm rules and stays out of
    // the normal form.
    db.lemma("дел", "9").paradigm(9, "[ать,20,],[ать,21,по],[ал,22,по]");
    db.execute("INSERT INTO Form (form_id, part_of_speech, aspect) VALUES (20, 'verb', 'imperfective'), (21, 'verb', 'perfective'), "
               "(22, 'verb', 'perfective');");
    db.value("ChangablePrefix", "value", "по");
    // The two «ать» rules differ only in their third field. «делать» fits just the rule without
    // «по», so it gets only the imperfective reading.
    EXPECT_EQ(analyse("делать"), Readings{"делать: part_of_speech=verb, aspect=imperfective"});
    // Here «по» is cut off as a changeable prefix and matched by rule 21. Unlike «не» above, it
    // stays out of the normal form.
    EXPECT_EQ(analyse("поделать"), Readings{"делать: part_of_speech=verb, aspect=perfective"});
    // «дедал» neither starts with «по» nor splits into «дел» plus an ending, so it gets no
    // reading.
    EXPECT_EQ(analyse("дедал"), Readings{});
}

// "#" stands for the empty rest of a word after its prefix; with "#" itself
// a prefix the analysis must still come to an end.
TEST_F(MorphologyResourceTest, EmptyStemMarkerAsPrefixTerminates)
{
    db.lemma("кот", "1").paradigm(1, "[,1,]").form(1, "noun", "nominative", "singular");
    db.lemma("#", "7").paradigm(7, "[,30,]").form(30, "particle", "");
    db.value("Prefix", "value", "не").value("Prefix", "value", "#");
    db.value("ChangablePrefix", "value", "#").value("ChangablePrefix", "value", "не");
    // «#» gets exactly one reading, from the lemma "#" with its empty ending.
    EXPECT_EQ(analyse("#"), Readings{"#: part_of_speech=particle"});
    // «не» is the prefix «не» with an empty rest, which is looked up as the lemma "#". The normal
    // form then glues «не» to "#".
    EXPECT_EQ(analyse("не"), Readings{"не#: part_of_speech=particle"});
    EXPECT_EQ(analyse("некот"), Readings{"некот: part_of_speech=noun, case=nominative, number=singular"});
}

TEST_F(MorphologyResourceTest, DataErrors)
{
    addNounsAndPronouns();
    // The second rule has only two fields. The logged error quotes it without brackets and names
    // paradigm 40.
    db.lemma("а", "40").paradigm(40, "[,1,],[б,1]");
    db.lemma("в", "41").paradigm(41, "[,99,]");
    db.lemma("г", "42").paradigm(42, "[,43,]");
    db.execute("INSERT INTO Form (form_id, part_of_speech) VALUES (43, NULL);");
    db.lemma("д", "44").paradigm(44, "[,45,]");
    // A case text outside the listed values, here capitalised, passes with no data error.
    db.form(45, "noun", "Genitive");
    const struct
    {
        const char* word;
        const char* failure;
        const char* error;
    } cases[] = {
        {"а", "false && \"Morphology DB has invalid data: rule string doesn't contains 3 parameters.\"",
         "Morphology DB has invalid data: rule string doesn't contains 3 parameters. table: Paradigm; paradigm_id = 40; "
         "rule string = 'б,1'."},
        {"в", "false && \"Morphology DB has invalid data: form is absent.\"", "Morphology DB has invalid data: form with id = 99 is absent."},
        {"г", "false && \"Morphology DB has invalid data: form doesn't contains part of speech info.\"",
         "Morphology DB has invalid data: form doesn't contains part of speech info. Table: Form; form_id = 43'."},
        {"д", "isOk", ""},
        {"", "word.length() > 0", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.word);
        env.listener.messages.clear();
        // analyse builds the resource inside the guarded call, so a failure in either make or
        // findForms is caught.
        EXPECT_EQ(test::failureOf([&] { analyse(c.word); }), c.failure);
        // rfind with position 0 compares only the start of the first error logged under "Base". An
        // empty expected text therefore always matches.
        EXPECT_EQ(test::firstErrorOf(env.listener, "Base").rfind(c.error, 0), 0u);
    }
}

TEST_F(MorphologyResourceTest, MissingTableFailsTheConfiguration)
{
    addNounsAndPronouns();
    // The table is dropped after the others exist. The failure names it, which shows make reads
    // every table when the resource is built.
    db.execute("DROP TABLE ChangablePrefix;");
    EXPECT_EQ(test::failureOf([&] { make<MorphologyResource>("Morphology", {}); }),
              "The resource database '" + db.path() + "' cannot be read: no such table: ChangablePrefix.");
}

}
