/*
 * Checks WordDeterminationProcessor on hand-built fragment lists. Target-language letter fragments
 * become lower-case word tokens that record their original letter case. Fragments of any other
 * category are left as they are, and letter fragments that are not purely alphabetical are logged
 * and kept. In Belarusian, an apostrophe fragment standing alone between two words joins them into
 * one word. `run` makes the processor under the entity name "WordDetermination", and `warnings`
 * filters the shared log by that name.
 */
#include <base/enum.h>
#include <core/data/token/ag_lm_tag_start_token.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/normalization/word_determination_processor.h>
#include <core_test/logged_texts.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

using Texts = std::vector<std::string>;

class WordDeterminationProcessorTest : public test::ProcessorFixture
{
protected:
    void run(const char* lang = "ru")
    {
        // The entity name passed here is the one warnings() and the info-log check filter the
        // listener by.
        makeProcessor<WordDeterminationProcessor>({{"TtsLang", lang}}, "WordDetermination")->run(list);
    }

    // Only SC_TARGET_LANG_LETTER fragments are candidates for words; apostrophe() uses
    // SC_SPECIAL_SIGN, the category the Belarusian joining requires.
    void letters(const char* value) { fragment(value, SC_TARGET_LANG_LETTER); }
    void apostrophe() { fragment("'", SC_SPECIAL_SIGN); }

    // The letter case of every word, in order.
    Texts letterCases()
    {
        Texts names;
        // Walks word tokens only, so fragments and position tokens in the list add no entries.
        forEachToken<WordToken>(list, [&](const TokenPtr<WordToken>& w) {
            names.push_back(enumeration::toString(w->getCase()));
        });
        return names;
    }

    Texts warnings() { return test::loggedTexts(env.listener, SEVERITY_WARNING, "WordDetermination"); }
};

// Each case starts from an empty list with a single @0 position, so the dump is "@0 " plus the
// word. A lone capital "Ё" is reported as Upper, not StartsWithCapital.
TEST_F(WordDeterminationProcessorTest, LetterFragmentsBecomeLowerCaseWordsThatRecordTheirCase)
{
    const struct
    {
        const char* lang;
        const char* letters;
        const char* word;
        const char* letterCase;
    } cases[] = {
        {"ru", "мир", "мир", "Lower"},
        {"ru", "МИР", "мир", "Upper"},
        {"ru", "Мир", "мир", "StartsWithCapital"},
        {"ru", "мИр", "мир", "*"},
        {"ru", "ЁЛКА", "ёлка", "Upper"},
        {"ru", "Ё", "ё", "Upper"},
        {"be", "Іва", "іва", "*"},
        {"be", "ўсё", "ўсё", "*"},
        {"be", "Дзеўка", "дзеўка", "StartsWithCapital"},
        {"en", "Tom", "tom", "StartsWithCapital"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.lang) + ": " + c.letters);
        // Clears the previous case's tokens, including its position, before position(0) adds a new
        // one.
        list.removeAll<TokenBase>();
        position(0);
        letters(c.letters);
        run(c.lang);
        EXPECT_EQ(dump(), std::string("@0 ") + c.word);
        EXPECT_EQ(letterCases(), Texts{c.letterCase});
    }
}

TEST_F(WordDeterminationProcessorTest, OtherFragmentsAreLeftAlone)
{
    letters("да");
    fragment(" ", SC_WHITESPACE);
    fragment("12", SC_NUMBER);
    fragment("ok", SC_ENGLISH_LETTER);
    fragment("'", SC_SPECIAL_SIGN);
    fragment("!", SC_STOP);
    letters("нет");
    run();
    EXPECT_EQ(dump(), "да Fragment( ,Whitespace) Fragment(12,Number) Fragment(ok,EnglishLetter) "
                      "Fragment(',SpecialSign) Fragment(!,Stop) нет");
    // The info log holds only the lifecycle lines, so fragments that are left alone produce no
    // further messages.
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_INFO, "WordDetermination"),
              (Texts{"construct", "WordDeterminationProcessor begin", "WordDeterminationProcessor end", "destruct"}));
}

TEST_F(WordDeterminationProcessorTest, FragmentThatIsNotAWordIsReportedAndKept)
{
    // An empty fragment gets its own message, while the others quote their text. A digit inside
    // the letters or guillemets around them is enough to keep the fragment unconverted.
    letters("");
    letters("а1б");
    letters("«да»");
    run();
    EXPECT_EQ(dump(), "Fragment(,TargetLangLetter) Fragment(а1б,TargetLangLetter) Fragment(«да»,TargetLangLetter)");
    EXPECT_EQ(warnings(), (Texts{"Can't create Word token from empty fragment.",
                                 "Can't create Word token from not alphabetical fragment: 'а1б'.",
                                 "Can't create Word token from not alphabetical fragment: '«да»'."}));
}

// In Belarusian a lone apostrophe fragment between two words joins them;
// the first word's case is kept, and the positions between stay.
TEST_F(WordDeterminationProcessorTest, BelarusianWordsWrittenWithAnApostropheAreJoined)
{
    // Offsets 0, 3 and 4 are the places of "Сям", the apostrophe and "я" in "Сям'я"; after
    // joining, the word stays at @0 and the two inner positions follow it.
    position(0);
    letters("Сям");
    position(3);
    apostrophe();
    position(4);
    letters("я");
    run("be");
    EXPECT_EQ(dump(), "@0 сям'я @3 @4");
    EXPECT_EQ(letterCases(), Texts{"StartsWithCapital"});

    // Two apostrophes join three words into one. The case recorded is Lower, from the first word
    // "а", even though the last letter "В" is a capital.
    list.removeAll<TokenBase>();
    letters("а");
    apostrophe();
    letters("б");
    apostrophe();
    letters("В");
    run("be");
    EXPECT_EQ(dump(), "а'б'в");
    EXPECT_EQ(letterCases(), Texts{"Lower"});

    // Markup between the words does not prevent the joining either.
    list.removeAll<TokenBase>();
    // The tag token stands between "п" and the apostrophe, and in the dump it ends up after the
    // joined word.
    letters("п");
    append(token::make<AgLmTagStartToken>());
    apostrophe();
    letters("ю");
    run("be");
    EXPECT_EQ(dump(), "п'ю AgLmTagStart");
}

// Each row breaks one condition for joining. The language is Russian, or there is no word before
// the apostrophe, or whitespace stands between, or the sign is the typographic ’, or the fragment
// is a Stop, or there is no apostrophe at all.
TEST_F(WordDeterminationProcessorTest, ApostropheJoinsOnlyInBelarusianAndOnlyWhenItIsTheOneFragmentBetween)
{
    const struct
    {
        const char* lang;
        std::vector<std::pair<const char*, SymbolCategory>> fragments;
        const char* result;
    } cases[] = {
        {"ru", {{"сям", SC_TARGET_LANG_LETTER}, {"'", SC_SPECIAL_SIGN}, {"я", SC_TARGET_LANG_LETTER}},
         "сям Fragment(',SpecialSign) я"},
        {"be", {{"'", SC_SPECIAL_SIGN}, {"я", SC_TARGET_LANG_LETTER}}, "Fragment(',SpecialSign) я"},
        {"be", {{"сям", SC_TARGET_LANG_LETTER}, {" ", SC_WHITESPACE}, {"'", SC_SPECIAL_SIGN}, {"я", SC_TARGET_LANG_LETTER}},
         "сям Fragment( ,Whitespace) Fragment(',SpecialSign) я"},
        {"be", {{"сям", SC_TARGET_LANG_LETTER}, {"’", SC_SPECIAL_SIGN}, {"я", SC_TARGET_LANG_LETTER}},
         "сям Fragment(’,SpecialSign) я"},
        {"be", {{"сям", SC_TARGET_LANG_LETTER}, {"'", SC_STOP}, {"я", SC_TARGET_LANG_LETTER}}, "сям Fragment(',Stop) я"},
        {"be", {{"сям", SC_TARGET_LANG_LETTER}, {"я", SC_TARGET_LANG_LETTER}}, "сям я"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.result);
        list.removeAll<TokenBase>();
        for (const auto& f : c.fragments)
            fragment(f.first, f.second);
        run(c.lang);
        EXPECT_EQ(dump(), c.result);
    }
}

}
