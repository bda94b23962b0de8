/*
 * Tests the abbreviation-expansion processor on texts that a small byte classifier splits into
 * fragment tokens, each after a position token holding its byte offset. A tab-separated table of
 * abbreviations, word forms and prepositions is stored as a blob and loaded into the dictionary
 * once per test. Each expected result lists the remaining fragment values, each followed by "|".
 * The cases check how context picks an expansion, how a preposition sets a noun's case, and when a
 * full stop after an abbreviation survives.
 */
#include <core/processor/normalization/abbreviation_expansion_processor.h>
#include <core/resource/resource/dictionary/abbreviation_dictionary.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

const char* const kPath = "dictionaries\\abbreviations\\abbreviations_ru.txt";

// Abbreviation rows are tab-separated as kind, written form, context, expansion and end flag. By
// the cases, a row flagged "end" keeps its full stop before a capital or at the end of the text,
// and a row flagged "-" drops it. The "form" and "preposition" rows make по turn улица into улице.
const char* const kTable = "# test table\n"
                           "abbreviation\tи т. д.\tanywhere\tи так далее\tend\n"
                           "abbreviation\tт. е.\tanywhere\tто есть\t-\n"
                           "abbreviation\tг.\tafter-year\tгод\tend\n"
                           "abbreviation\tг.\tafter-number\tграмм\tend\n"
                           "abbreviation\tг.\tanywhere\tгород\t-\n"
                           "abbreviation\tул.\tanywhere\tулица\t-\n"
                           "abbreviation\tд.\tbefore-number\tдом\t-\n"
                           "abbreviation\tс\tafter-number-alone\tсекунда\t-\n"
                           "abbreviation\tр-н\tanywhere\tрайон\t-\n"
                           "form\tулица\tdative\tулице\n"
                           "preposition\tпо\tdative\n";

// A text and the fragments the processor leaves of it.
struct Expansion
{
    const char* text;
    const char* fragments;
};

// The fixture list is reused, so expand() clears it first and each call sees only its own text.
class AbbreviationExpansionProcessorTest : public test::ProcessorFixture
{
protected:
    // The text as fragments, one per run of a category, each behind a
    // position token of its offset in bytes.
    std::string expand(const std::string& input)
    {
        list.removeAll<TokenBase>();
        for (std::size_t at = 0; at < input.size();)
        {
            const SymbolCategory category = categoryOf(input[at]);
            std::size_t end = at + 1;
            // Special signs never merge, so the "-" of "р-н" is a fragment of its own between two
            // letter runs.
            while (end < input.size() && categoryOf(input[end]) == category && category != SC_SPECIAL_SIGN)
                ++end;
            // Offsets are in bytes: in "т. е." the period after т is at 2 and е is at 4, but both
            // expansion words end up behind @0.
            position(static_cast<int>(at));
            fragment(input.substr(at, end - at).c_str(), category);
            at = end;
        }
        // The blob and dictionary are added on the first call only; later calls in the same test
        // reuse the resource.
        if (resources.find("AbbreviationDict") == nullptr)
        {
            db.blob(kPath, kTable);
            addResource<AbbreviationDictionary>("AbbreviationDict", {{"path", kPath}});
        }
        makeProcessor<AbbreviationExpansionProcessor>({{"abbreviationDict", "AbbreviationDict"}})->run(list);
        return fragments();
    }

    // The values of the fragments, each followed by "|".
    std::string fragments() const
    {
        std::string values;
        // Walks left to right, each search starting after the previous fragment, and skips
        // position tokens.
        for (TokenPtr<FragmentToken> f = list.findR<FragmentToken>(); f; f = list.findR<FragmentToken>(f))
            values += std::string(f->getValue().view()) + "|";
        return values;
    }

    void expectExpansions(const std::vector<Expansion>& expansions)
    {
        for (const Expansion& expansion : expansions)
        {
            SCOPED_TRACE(expansion.text);
            EXPECT_EQ(expand(expansion.text), expansion.fragments);
        }
    }

    // Any byte not listed counts as a letter, including each byte of a multibyte UTF-8 letter, so
    // a Cyrillic word stays one run.
    static SymbolCategory categoryOf(char c)
    {
        if (c == ' ')
            return SC_WHITESPACE;
        if (c == '.' || c == ',')
            return SC_STOP;
        if (c >= '0' && c <= '9')
            return SC_NUMBER;
        if (c == '-')
            return SC_SPECIAL_SIGN;
        return SC_TARGET_LANG_LETTER;
    }
};

TEST_F(AbbreviationExpansionProcessorTest, AbbreviationsBecomeTheFragmentsOfTheirWords)
{
    expectExpansions({
        // Words of their own, with or without blanks between the parts.
        {"т. е. так", "то|есть| |так|"},
        {"т.е. так", "то|есть| |так|"},
        {"р-н", "район|"},
        // A noun after a preposition of the table takes its case.
        {"по ул. Ленина", "по| |улице| |Ленина|"},
        {"ул. Ленина", "улица| |Ленина|"},
        {"ул.,", "улица|,|"},
        // The context decides.
        {"д. 5", "дом| |5|"},
        {"д. Ивановка", "д|.| |Ивановка|"},
        {"2025 г.", "2025| |год|.|"},
        {"500 г. соли", "500| |грамм| |соли|"},
        {"г. Москва", "город| |Москва|"},
        {"10 с", "10| |секунда|"},
        {"3 с половиной", "3| |с| |половиной|"},
    });
    // Every word of an expansion stands behind a position of the abbreviation.
    expand("т. е.");
    EXPECT_EQ(dump(), "@0 Fragment(то,TargetLangLetter) @0 Fragment(есть,TargetLangLetter)");
}

// и т. д. and г. are "end" rows: the stop stays before Потом or at the end, but not before потом.
// ул. is a "-" row and loses its stop even before a capital.
TEST_F(AbbreviationExpansionProcessorTest, FullStopsEndASentenceOnlyWhereTheTableSaysBeforeACapital)
{
    expectExpansions({
        {"и т. д. Потом", "и|так|далее|.| |Потом|"},
        {"и т. д. потом", "и|так|далее| |потом|"},
        {"и т. д.", "и|так|далее|.|"},
        {"2025 г. Потом", "2025| |год|.| |Потом|"},
        {"ул. Ленина", "улица| |Ленина|"},
        // Initials.
        {"А. С. Пушкин", "А| |С| |Пушкин|"},
        {"я. Потом", "я|.| |Потом|"},
    });
}

}
