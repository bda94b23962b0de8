#include <base/enum.h>
#include <core/data/token/ag_lm_tag_start_token.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/normalization/punctuation_mark_determination_processor.h>
#include <core_test/failure.h>
#include <core_test/logged_texts.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

using Texts = std::vector<std::string>;

class PunctuationMarkDeterminationProcessorTest : public test::ProcessorFixture
{
protected:
    std::unique_ptr<PunctuationMarkDeterminationProcessor> processor(const char* speakPunc, const char* lang = "ru")
    {
        return makeProcessor<PunctuationMarkDeterminationProcessor>({{"SpeakPunc", speakPunc}, {"TtsLang", lang}},
                                                                    "PunctuationMarkDetermination");
    }

    // Runs over a fresh list written as blank-separated items: "_" a
    // whitespace fragment, "%" and "-" special sign fragments, a run of
    // stop characters a stop fragment, "M" and a category a punctuation mark
    // that is already there, "@n" a position, "<ag>" a markup tag, anything
    // else a word.
    std::string determine(const std::string& items, const char* speakPunc = "False", const char* lang = "ru")
    {
        list.removeAll<TokenBase>();
        env.listener.messages.clear();
        std::istringstream stream(items);
        std::string item;
        while (stream >> item)
        {
            if (item == "_")
                fragment(" ", SC_WHITESPACE);
            else if (item == "%" || item == "-" || item == "—")
                fragment(item.c_str(), SC_SPECIAL_SIGN);
            else if (item.find_first_not_of(".?!:;,()x") == std::string::npos)
                fragment(item.c_str(), SC_STOP);
            else if (item[0] == 'M')
                mark(item.c_str() + 1, enumeration::fromString<PunctuationMarkCategory>(item.c_str() + 1));
            else if (item[0] == '@')
                position(std::stoi(item.substr(1)));
            else if (item == "<ag>")
                append(token::make<AgLmTagStartToken>());
            else
                word(item.c_str());
        }
        processor(speakPunc, lang)->run(list);
        return dump();
    }

    // The category of every punctuation mark, in order.
    Texts categories()
    {
        Texts names;
        forEachToken<PunctuationMarkToken>(list, [&](const TokenPtr<PunctuationMarkToken>& m) {
            names.push_back(enumeration::toString(m->getCategory()));
        });
        return names;
    }

    Texts warnings() { return test::loggedTexts(env.listener, SEVERITY_WARNING, "PunctuationMarkDetermination"); }
};

// A run of stops gives one mark per character.
TEST_F(PunctuationMarkDeterminationProcessorTest, StopsBecomeOneMarkPerCharacter)
{
    EXPECT_EQ(determine("да @2 .?!:;,() _ @11 ..."), "да @2 . ? ! : ; , ( ) Fragment( ,Whitespace) @11 . . .");
    EXPECT_EQ(categories(), (Texts{".", "?", "!", ":", ";", ",", "(", ")", ".", ".", "."}));
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_INFO, "PunctuationMarkDetermination"),
              (Texts{"construct", "PunctuationMarkDeterminationProcessor begin",
                     "PunctuationMarkDeterminationProcessor end", "destruct"}));
    // A character outside the stop table (only a list made from descriptions
    // can hold one) is a mark of category "*".
    EXPECT_EQ(determine("x"), "x");
    EXPECT_EQ(categories(), Texts{"*"});
}

// A hyphen is a dash when only whitespace (or the list end) stands next to
// it among words, marks and fragments; other tokens are looked through.
TEST_F(PunctuationMarkDeterminationProcessorTest, FreeStandingHyphenIsADash)
{
    const struct
    {
        const char* items;
        const char* result;
    } cases[] = {
        {"а _ @2 - _ б", "а Fragment( ,Whitespace) @2 - Fragment( ,Whitespace) б"},
        {"@0 - _ @2 Да", "@0 - Fragment( ,Whitespace) @2 Да"},
        {"-", "-"},
        {"да _ -", "да Fragment( ,Whitespace) -"},
        {"_ @3 <ag> - <ag> _", "Fragment( ,Whitespace) @3 AgLmTagStart - AgLmTagStart Fragment( ,Whitespace)"},
        {"кто - то", "кто Fragment(-,SpecialSign) то"},
        {"да -", "да Fragment(-,SpecialSign)"},
        {"M. - _", ". Fragment(-,SpecialSign) Fragment( ,Whitespace)"},
        {"_ - .", "Fragment( ,Whitespace) Fragment(-,SpecialSign) ."},
        {"- -", "Fragment(-,SpecialSign) Fragment(-,SpecialSign)"},
        {"- %", "Fragment(-,SpecialSign) Fragment(%,SpecialSign)"},
        {"_ — _", "Fragment( ,Whitespace) Fragment(—,SpecialSign) Fragment( ,Whitespace)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.items);
        EXPECT_EQ(determine(c.items), c.result);
    }
    EXPECT_EQ(determine("-"), "-");
    EXPECT_EQ(categories(), Texts{"-"});
}

// Each name word and the closing full stop take the position of the mark.
TEST_F(PunctuationMarkDeterminationProcessorTest, SpokenPunctuationAddsTheNameOfEachMark)
{
    const struct
    {
        const char* items;
        const char* result;
    } cases[] = {
        {"@5 .", "@5 . @5 точка @5 ."},
        {"@5 ?", "@5 ? @5 вопросительный @5 знак @5 ."},
        {"@5 !", "@5 ! @5 восклицательный @5 знак @5 ."},
        {"@5 :", "@5 : @5 двоеточие @5 ."},
        {"@5 ;", "@5 ; @5 точка @5 с @5 запятой @5 ."},
        {"@5 ,", "@5 , @5 запятая @5 ."},
        {"@5 (", "@5 ( @5 левая @5 скобка @5 ."},
        {"@5 )", "@5 ) @5 правая @5 скобка @5 ."},
        {"@5 -", "@5 - @5 тирэ @5 ."},
        {"@5 ?!", "@5 ? @5 вопросительный @5 знак @5 . ! @5 восклицательный @5 знак @5 ."},
        {"@0 Да @2 , _ @4 нет", "@0 Да @2 , @2 запятая @2 . Fragment( ,Whitespace) @4 нет"},
        // Without a position before the mark the words go without one.
        {"да ,", "да , запятая ."},
        {"@1 да ,", "@1 да , @1 запятая @1 ."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.items);
        EXPECT_EQ(determine(c.items, "True"), c.result);
        EXPECT_TRUE(warnings().empty());
    }
    determine("@0 ,", "True");
    Texts wordCases;
    forEachToken<WordToken>(list, [&](const TokenPtr<WordToken>& w) {
        wordCases.push_back(enumeration::toString(w->getCase()));
        EXPECT_TRUE(w->getFormsList().empty());
    });
    EXPECT_EQ(wordCases, Texts{"*"});
}

TEST_F(PunctuationMarkDeterminationProcessorTest, MarkWithoutANameIsReportedAndStillMade)
{
    EXPECT_EQ(determine("@0 , _ @2 -", "True", "be"), "@0 , Fragment( ,Whitespace) @2 -");
    EXPECT_EQ(warnings(), (Texts{"There is no name for punctuation mark ','.",
                                 "There is no name for punctuation mark '-'."}));
    EXPECT_EQ(determine("@0 x", "True"), "@0 x");
    EXPECT_EQ(warnings(), Texts{"There is no name for punctuation mark '*'."});
}

TEST_F(PunctuationMarkDeterminationProcessorTest, NamesAreSpokenOnlyWhenAskedFor)
{
    EXPECT_EQ(determine("@0 да @2 ,", "False"), "@0 да @2 ,");
    list.removeAll<TokenBase>();
    position(0);
    fragment(";", SC_STOP);
    makeProcessor<PunctuationMarkDeterminationProcessor>()->run(list);
    EXPECT_EQ(dump(), "@0 ;");
    EXPECT_EQ(test::failureOf([&] { processor("yes"); }), "false && \"String to bool conversion\"");
    EXPECT_EQ(test::failureOf([&] { processor("False", "xx"); }), "isOk");
}

}
