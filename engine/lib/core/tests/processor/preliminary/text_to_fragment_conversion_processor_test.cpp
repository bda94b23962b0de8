/*
 * Checks that the text-to-fragment processor cuts each TextToken into runs of one character
 * category and dumps them as "Fragment(text,Category)". Each test appends tokens to the fixture's
 * list, runs a freshly built processor on it and compares the dump or the log. The category of a
 * letter depends on the "TtsLang" setting: the same Cyrillic letter is a target-language letter
 * for one language and a special sign for another. The tests also cover the input text framed in
 * the log and the failure of an unknown language at construction.
 */
#include <core/data/token/ag_lm_tag_start_token.h>
#include <core/data/token/text_token.h>
#include <core/processor/preliminary/text_to_fragment_conversion_processor.h>
#include <core_test/failure.h>
#include <core_test/logged_texts.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

using Texts = std::vector<std::string>;

class TextToFragmentConversionProcessorTest : public test::ProcessorFixture
{
protected:
    // Tokens accumulate in list in call order, so several calls give several separate TextTokens.
    void textToken(const char* value) { append(token::make<TextToken>(env.allocator, text(value))); }

    // Defaults to "ru", the language most cases use.
    void run(const char* lang = "ru")
    {
        // A new processor is built on every call; the log name given here is the one the logging
        // test filters by.
        makeProcessor<TextToFragmentConversionProcessor>({{"TtsLang", lang}}, "TextToFragmentConversion")->run(list);
    }

    std::string fragments(const char* value, const char* lang)
    {
        // Empties the list so each case sees one token; otherwise fragments of earlier cases would
        // lead the dump.
        list.removeAll<TokenBase>();
        textToken(value);
        run(lang);
        return dump();
    }
};

struct FragmentCase
{
    const char* lang;
    const char* text;
    const char* fragments;
};

TEST_F(TextToFragmentConversionProcessorTest, TextIsCutIntoRunsOfOneCategory)
{
    // Letters outside the target language each become a single-character SpecialSign, e.g. "где"
    // under "en" gives three fragments, while Latin under "ru" forms an EnglishLetter run.
    const FragmentCase cases[] = {
        {"ru", "Привет, мир!!",
         "Fragment(Привет,TargetLangLetter) Fragment(,,Stop) Fragment( ,Whitespace) Fragment(мир,TargetLangLetter) "
         "Fragment(!!,Stop)"},
        {"ru", "ааа...", "Fragment(ааа,TargetLangLetter) Fragment(...,Stop)"},
        {"ru", "2+2", "Fragment(2,Number) Fragment(+,SpecialSign) Fragment(2,Number)"},
        // Every special sign is a fragment of its own.
        {"ru", "%%", "Fragment(%,SpecialSign) Fragment(%,SpecialSign)"},
        {"ru", "Ёлка2024abc", "Fragment(Ёлка,TargetLangLetter) Fragment(2024,Number) Fragment(abc,EnglishLetter)"},
        {"ru", " \t\r\n", "Fragment( \t\r\n,Whitespace)"},
        {"ru", "(?):;", "Fragment((?):;,Stop)"},
        // Dashes, guillemets, the ellipsis and accented Latin letters are special signs.
        {"ru", "—«…»é",
         "Fragment(—,SpecialSign) Fragment(«,SpecialSign) Fragment(…,SpecialSign) Fragment(»,SpecialSign) "
         "Fragment(é,SpecialSign)"},
        // Letters of the other Cyrillic language are special signs.
        {"ru", "іў", "Fragment(і,SpecialSign) Fragment(ў,SpecialSign)"},
        {"be", "Іўе и", "Fragment(Іўе,TargetLangLetter) Fragment( ,Whitespace) Fragment(и,SpecialSign)"},
        {"be", "щъ", "Fragment(щ,SpecialSign) Fragment(ъ,SpecialSign)"},
        {"en", "abc где", "Fragment(abc,TargetLangLetter) Fragment( ,Whitespace) Fragment(г,SpecialSign) "
                          "Fragment(д,SpecialSign) Fragment(е,SpecialSign)"},
        // Control characters are special signs too.
        {"ru", "а\x01\x7f", "Fragment(а,TargetLangLetter) Fragment(\x01,SpecialSign) Fragment(\x7f,SpecialSign)"},
        {"ru", "", ""},
    };
    for (const FragmentCase& c : cases)
    {
        // Names the language and text so a failing row can be found among the cases.
        SCOPED_TRACE(std::string(c.lang) + ": " + c.text);
        EXPECT_EQ(fragments(c.text, c.lang), c.fragments);
    }
}

// The space ending "вг " and the space starting " д" stay separate Whitespace fragments, and the
// tag token keeps its place between them.
TEST_F(TextToFragmentConversionProcessorTest, FragmentsNeverSpanTwoTextTokens)
{
    textToken("аб");
    textToken("вг ");
    append(token::make<AgLmTagStartToken>());
    textToken(" д");
    run();
    EXPECT_EQ(dump(), "Fragment(аб,TargetLangLetter) Fragment(вг,TargetLangLetter) Fragment( ,Whitespace) "
                      "AgLmTagStart Fragment( ,Whitespace) Fragment(д,TargetLangLetter)");
}

TEST_F(TextToFragmentConversionProcessorTest, InputTextIsLoggedBetweenTheFrameLines)
{
    textToken("раз");
    textToken("два");
    run();
    // Each token's text is logged on its own line between the opening and closing tags, inside the
    // begin and end lines.
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_INFO, "TextToFragmentConversion"),
              (Texts{"construct", "TextToFragmentConversionProcessor begin", "<input_text>: ", "раз", "два",
                     "</input_text>", "TextToFragmentConversionProcessor end", "destruct"}));
}

TEST_F(TextToFragmentConversionProcessorTest, UnknownLanguageNameFailsAtConstruction)
{
    // failureOf yields the failed condition text, here "isOk" for the unsupported language "de".
    EXPECT_EQ(test::failureOf([&] { makeProcessor<TextToFragmentConversionProcessor>({{"TtsLang", "de"}}); }), "isOk");
}

}
