/*
 * Tests for TextUnitDecliningProcessor, which rewrites the words of each numeral unit into the
 * case governed by the preposition directly before the unit. Forms are looked up in a
 * WordFormsDictionary that the fixture loads from an XML blob built in memory from the helpers
 * below. decline() clears the list, lays out the given words and marks, adds the number, and then
 * runs IntegerNumberExtractionProcessor followed by the declining processor. It returns only the
 * word values, so each case is compared as plain text.
 */
#include <core/data/data/word_form.h>
#include <core/data/token/unit_end_token.h>
#include <core/data/token/unit_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/normalization/unit_extraction/integer_number_extraction_processor.h>
#include <core/processor/normalization/unit_extraction/text_unit_declining_processor.h>
#include <core/resource/resource/dictionary/word_forms_dictionary.h>
#include <core_test/failure.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// The blob is stored under this key, and the same key is passed as the dictionary's path setting;
// the backslashes are literal.
const char* const kPath = "dictionaries\\morphology\\word_forms_dict.xml";

// One inflected form: its word, its gender and number elements, its cases.
std::string form(const char* value, const std::string& attributes, std::initializer_list<const char*> cases)
{
    // Every form is tagged cardinal, and the gender and number elements are spliced in raw;
    // form("пять", "", {"instrumental"}) yields
    // "<form><value>пять</value><numeralCategory>cardinal</numeralCategory><caseList><case>instrumental</case></caseList></form>".
    std::string xml = std::string("<form><value>") + value + "</value>" + attributes + "<numeralCategory>cardinal</numeralCategory><caseList>";
    // One case element for each listed case; an empty list leaves an empty caseList.
    for (const char* c : cases)
        xml += std::string("<case>") + c + "</case>";
    return xml + "</caseList></form>";
}

std::string numeral(const char* initForm, const std::string& forms)
{
    // The unit is keyed by its base form and marked as a numeral, with the forms inlined
    // unchanged.
    return std::string("<unit><initForm>") + initForm + "</initForm><partOfSpeech>numeral</partOfSpeech><formsList>" + forms +
           "</formsList></unit>";
}

// A preposition that governs one case, the case a number after it takes.
std::string preposition(const char* word, const char* governed)
{
    // Exactly one case, so the lookup has only one case that this preposition can govern.
    const std::string cases = std::string("<caseList><case>") + governed + "</case></caseList>";
    // Two forms with the same case list, one plain and one tagged cardinal.
    return std::string("<unit><initForm>") + word + "</initForm><partOfSpeech>preposition</partOfSpeech><formsList>" +
           "<form><value>" + word + "</value>" + cases + "</form>" + "<form><value>" + word +
           "</value><numeralCategory>cardinal</numeralCategory>" + cases + "</form></formsList></unit>";
}

// Numerals such as пять, двадцать and сто pass "" here, so their forms carry no gender.
const std::string kMasculine = "<gender>masculine</gender>";
const std::string kFeminine = "<gender>feminine</gender>";
// Only тысяча carries a number, which lets its singular and plural forms in one case be told
// apart.
const std::string kFeminineSingular = kFeminine + "<number>singular</number>";
const std::string kFemininePlural = kFeminine + "<number>plural</number>";

// The numerals the cases below need, in the shape of the delivered dictionary.
const std::string kWordForms =
    "<root>" +
    numeral("один", form("один", kMasculine, {"nominative", "accusative"}) + form("одного", kMasculine, {"genitive"}) +
                        form("одному", kMasculine, {"dative"}) + form("одном", kMasculine, {"prepositional"}) +
                        form("одна", kFeminine, {"nominative"}) + form("одной", kFeminine, {"genitive", "dative", "prepositional"})) +
    numeral("два", form("два", kMasculine, {"nominative", "accusative"}) + form("двух", kMasculine, {"genitive", "prepositional"}) +
                       form("две", kFeminine, {"nominative", "accusative"}) + form("двух", kFeminine, {"genitive", "prepositional"}) +
                       form("двум", kFeminine, {"dative"})) +
    numeral("пять", form("пять", "", {"nominative", "accusative"}) + form("пяти", "", {"genitive", "dative", "prepositional"}) +
                        form("пятью", "", {"instrumental"})) +
    numeral("двадцать", form("двадцать", "", {"nominative", "accusative"}) + form("двадцати", "", {"genitive", "dative", "prepositional"})) +
    numeral("сто", form("сто", "", {"nominative", "accusative"}) + form("ста", "", {"genitive", "dative", "prepositional"})) +
    numeral("тысяча", form("тысяча", kFeminineSingular, {"nominative"}) + form("тысячи", kFeminineSingular, {"genitive"}) +
                          form("тысяче", kFeminineSingular, {"dative"}) + form("тысячей", kFeminineSingular, {"instrumental"}) +
                          form("тысячи", kFemininePlural, {"nominative"}) + form("тысяч", kFemininePlural, {"genitive"}) +
                          form("тысячам", kFemininePlural, {"dative"}) + form("тысячами", kFemininePlural, {"instrumental"})) +
    preposition("в", "accusative") + preposition("к", "dative") + preposition("для", "genitive") +
    preposition("из-за", "genitive") + preposition("при", "prepositional") + preposition("над", "instrumental") +
    preposition("через", "accusative") + "</root>";

class TextUnitDecliningProcessorTest : public test::ProcessorFixture
{
protected:
    // The blob goes in before the resource is added as "WordFormsDict", the name the processor's
    // wordFormsDict setting uses.
    TextUnitDecliningProcessorTest()
    {
        db.blob(kPath, kWordForms);
        addResource<WordFormsDictionary>("WordFormsDict", {{"path", kPath}});
    }

    // The words of a text after number extraction and declining, separated
    // by blanks: `before` holds the words and marks (",", ".") before the
    // number, separated by blanks.
    std::string decline(const std::string& before, const char* number)
    {
        // Clears the list so that each call in a table loop starts empty.
        list.removeAll<TokenBase>();
        // Each piece takes the next position, and the number takes the one after the last piece:
        // "к дому" puts к at 0, дому at 1 and the number at 2.
        int offset = 0;
        for (const String& piece : pieces(before))
        {
            position(offset++);
            // Only "," and "." become marks, comma or dot; any other piece becomes a word,
            // preposition or not.
            if (piece == "," || piece == ".")
                mark(piece.c_str(), piece == "," ? PMC_COMMA : PMC_DOT);
            else
                word(piece.c_str());
        }
        position(offset);
        fragment(number, SC_NUMBER);
        // Extraction must run first, because declining works on the units it builds.
        makeProcessor<IntegerNumberExtractionProcessor>()->run(list);
        makeProcessor<TextUnitDecliningProcessor>({{"wordFormsDict", "WordFormsDict"}}, "TextUnitDeclining")->run(list);
        // Positions, marks and unit brackets are left out, so the result holds words only.
        return words();
    }

    std::string words()
    {
        std::string out;
        forEachToken<WordToken>(list, [&](const TokenPtr<WordToken>& word) {
            // Blank-separated, with no leading blank.
            out += out.empty() ? "" : " ";
            out += word->getValue().c_str();
        });
        return out;
    }

private:
    std::vector<String> pieces(const std::string& line)
    {
        std::vector<String> out;
        // Splits the line at blanks into dictionary-style strings.
        text(line.c_str()).split(out);
        return out;
    }
};

TEST_F(TextUnitDecliningProcessorTest, PrepositionOfTheDataBeforeTheUnitGovernsTheCaseOfItsWords)
{
    // The input before the number, the number itself, and the expected words.
    const struct
    {
        const char* before;
        const char* number;
        const char* words;
    } cases[] = {
        // Without a governing preposition the readings of the number decide.
        {"", "2021", "две тысячи двадцать один"},
        {"", "1001", "тысяча один"},
        {"", "5000", "пять тысяч"},
        {"в", "5", "в пять"},
        {"к", "5", "к пяти"},
        {"для", "2", "для двух"},
        {"к", "21", "к двадцати одному"},
        {"для", "1001", "для тысячи одного"},
        {"из-за", "5000", "из-за пяти тысяч"},
        {"при", "1", "при одном"},
        {"над", "5000", "над пятью тысячами"},
        // In the accusative the class word keeps the form its group gives it.
        {"через", "2000", "через две тысячи"},
        {"через", "5000", "через пять тысяч"},
        {"к", "2000", "к двум тысячам"},
        // Only the word or mark right before the unit counts.
        {"к ,", "5", "к пять"},
        {"к дому", "5", "к дому пять"},
    };
    // The streamed text names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(decline(c.before, c.number), c.words) << c.before << " " << c.number;
    // Checked after the loop, once the listener has collected the messages of every run.
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "TextUnitDecliningProcessor begin"));
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "TextUnitDecliningProcessor end"));
}

// The three units each use their own preceding word: к gives пяти, и is no preposition in the data
// so пять stays nominative, and для gives двух; every word keeps its position.
TEST_F(TextUnitDecliningProcessorTest, EveryUnitHasItsOwnGoverningWord)
{
    position(0);
    word("к");
    position(2);
    fragment("5", SC_NUMBER);
    position(4);
    word("и");
    position(6);
    fragment("5", SC_NUMBER);
    position(8);
    word("для");
    position(12);
    fragment("2", SC_NUMBER);
    makeProcessor<IntegerNumberExtractionProcessor>()->run(list);
    makeProcessor<TextUnitDecliningProcessor>({{"wordFormsDict", "WordFormsDict"}})->run(list);
    EXPECT_EQ(dump(), "@0 к UnitStart(Numeral) @2 пяти UnitEnd @4 и UnitStart(Numeral) @6 пять UnitEnd "
                      "@8 для UnitStart(Numeral) @12 двух UnitEnd");
}

// The new word keeps the letter case and holds the reading it was looked up
// with; a word without a reading has nothing to agree with and stays.
TEST_F(TextUnitDecliningProcessorTest, DeclinedWordKeepsItsCaseAndHoldsTheLookedUpReading)
{
    // The unit is built by hand, so the test controls the letter case and the reading of each
    // word.
    word("к");
    append(token::make<UnitStartToken>(UC_NUMERAL));
    const WordForm reading(env.allocator, text("part_of_speech=numeral,numeral_category=cardinal,case=nominative"));
    // An upper-case word with a nominative cardinal reading, which the dative of к should replace.
    append(token::make<WordToken>(env.allocator, text("пять"), LC_UPPER, reading));
    // No reading, so nothing to agree with; it must come out unchanged.
    const TokenPtr<WordToken> bare = word("пять");
    append(token::make<UnitEndToken>());
    makeProcessor<TextUnitDecliningProcessor>({{"wordFormsDict", "WordFormsDict"}})->run(list);
    EXPECT_EQ(dump(), "к UnitStart(Numeral) пяти пять UnitEnd");

    // The first word after the unit start is the declined one.
    const TokenPtr<WordToken> declined = list.findR<WordToken>(list.findR<UnitStartToken>());
    EXPECT_EQ(declined->getCase(), LC_UPPER);
    ASSERT_EQ(declined->getFormsList().size(), 1u);
    // The looked-up reading replaces the old one; only the case has changed, to dative.
    EXPECT_EQ(declined->getFormsList().front(),
              WordForm(env.allocator, text("part_of_speech=numeral,numeral_category=cardinal,case=dative")));
    // The very same bare token follows, so the untouched word is kept and not replaced.
    EXPECT_EQ(list.findR<WordToken>(declined), bare);
}

TEST_F(TextUnitDecliningProcessorTest, WordMissingFromTheDictionaryStaysWithAWarning)
{
    // семь is not in the test data, so its nominative stays and a warning names the word and the
    // reading that was sought.
    EXPECT_EQ(decline("к", "7"), "к семь");
    EXPECT_TRUE(env.listener.contains(SEVERITY_WARNING, "Unable to find morphonogy form for word 'семь' -- "
                                                        "'part_of_speech=numeral, case=dative, numeral_category=cardinal'."));
}

TEST_F(TextUnitDecliningProcessorTest, DictionaryIsRequired)
{
    // With no wordFormsDict setting, construction fails on a plain false check; with an unknown
    // name, the resource lookup fails.
    EXPECT_EQ(test::failureOf([&] { makeProcessor<TextUnitDecliningProcessor>(); }), "false");
    EXPECT_EQ(test::failureOf([&] { makeProcessor<TextUnitDecliningProcessor>({{"wordFormsDict", "Nothing"}}); }),
              "ret && \"Can't find resource.\"");
}

}
