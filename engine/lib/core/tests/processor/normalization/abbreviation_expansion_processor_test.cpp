#include <core/processor/normalization/abbreviation_expansion_processor.h>
#include <core/resource/resource/dictionary/abbreviation_dictionary.h>
#include <core_test/failure.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

const char* const kPath = "dictionaries\\abbreviations\\abbreviations_ru.txt";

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
            while (end < input.size() && categoryOf(input[end]) == category && category != SC_SPECIAL_SIGN)
                ++end;
            position(static_cast<int>(at));
            fragment(input.substr(at, end - at).c_str(), category);
            at = end;
        }
        if (resources.find("AbbreviationDict") == nullptr)
        {
            db.blob(kPath, kTable);
            addResource<AbbreviationDictionary>("AbbreviationDict", {{"path", kPath}});
        }
        makeProcessor<AbbreviationExpansionProcessor>({{"abbreviationDict", "AbbreviationDict"}})->run(list);
        return dump();
    }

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
    const struct
    {
        const char* text;
        const char* fragments;
    } cases[] = {
        {"т. е. так", ""},
        {"т.е. так", ""},
        {"по ул. Ленина", ""},
        {"ул. Ленина", ""},
        {"д. 5", ""},
        {"д. Ивановка", ""},
        {"2025 г.", ""},
        {"500 г. соли", ""},
        {"г. Москва", ""},
        {"10 с", ""},
        {"3 с половиной", ""},
        {"р-н", ""},
        {"ул.,", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(expand(c.text), c.fragments);
    }
}

TEST_F(AbbreviationExpansionProcessorTest, FullStopsEndASentenceOnlyWhereTheTableSaysBeforeACapital)
{
    const struct
    {
        const char* text;
        const char* fragments;
    } cases[] = {
        {"и т. д. Потом", ""},
        {"и т. д. потом", ""},
        {"и т. д.", ""},
        {"2025 г. Потом", ""},
        {"ул. Ленина", ""},
        {"А. С. Пушкин", ""},
        {"я. Потом", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(expand(c.text), c.fragments);
    }
}

TEST_F(AbbreviationExpansionProcessorTest, AMalformedLineFailsTheTable)
{
    for (const char* line : {"abbreviation\tул.\tnear\tулица\t-", "abbreviation\tул.\tanywhere\tулица",
                             "form\tулица\tlocative\tулице", "unit\tкм"})
    {
        SCOPED_TRACE(line);
        db.blob(kPath, line);
        EXPECT_EQ(test::failureOf([&] { make<AbbreviationDictionary>("AbbreviationDict", {{"path", kPath}}); }),
                  "false && \"Wrong abbreviation line.\"");
    }
}

}
