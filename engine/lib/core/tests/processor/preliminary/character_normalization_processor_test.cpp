/*
 * Runs CharacterNormalizationProcessor over fragments built by the fixture, then checks the dumped
 * list and the warnings logged under the processor's entity name. A special-sign fragment is
 * rewritten to a plain sign or to a word of the language, kept as it is, or removed with an
 * "Unknown character" warning that gives its code point. Fragments of other categories pass
 * unchanged. A special-sign fragment that does not hold exactly one character makes the run fail.
 */
#include <core/processor/preliminary/character_normalization_processor.h>
#include <core_test/failure.h>
#include <core_test/logged_texts.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

using Texts = std::vector<std::string>;

class CharacterNormalizationProcessorTest : public test::ProcessorFixture
{
protected:
    // The language goes in through the TtsLang parameter and defaults to "ru".
    void run(const char* lang = "ru")
    {
        makeProcessor<CharacterNormalizationProcessor>({{"TtsLang", lang}}, "CharacterNormalization")->run(list);
    }

    // Only warnings under the "CharacterNormalization" entity are returned, in the order they were
    // logged.
    Texts warnings() { return test::loggedTexts(env.listener, SEVERITY_WARNING, "CharacterNormalization"); }
};

// A null warning means the case expects no warning at all.
struct NormalizationCase
{
    const char* lang;
    const char* sign;
    const char* result;
    const char* warning;
};

TEST_F(CharacterNormalizationProcessorTest, SpecialSignsAreRewrittenKeptOrDropped)
{
    // "№" depends on the language: a word in ru and be, the sign kept in en. A dropped sign leaves
    // only its @0 marker, and the warning gives the decimal code point, for example 171 for «.
    const NormalizationCase cases[] = {
        {"ru", "‒", "@0 Fragment(-,SpecialSign)", nullptr},
        {"ru", "–", "@0 Fragment(-,SpecialSign)", nullptr},
        {"ru", "—", "@0 Fragment(-,SpecialSign)", nullptr},
        {"ru", "’", "@0 Fragment(',SpecialSign)", nullptr},
        {"ru", "‘", "@0 Fragment(',SpecialSign)", nullptr},
        {"be", "ʼ", "@0 Fragment(',SpecialSign)", nullptr},
        {"ru", "“", "@0 Fragment(\",SpecialSign)", nullptr},
        {"ru", "”", "@0 Fragment(\",SpecialSign)", nullptr},
        {"ru", "№", "@0 Fragment(номер,TargetLangLetter)", nullptr},
        {"be", "№", "@0 Fragment(нумар,TargetLangLetter)", nullptr},
        {"en", "№", "@0 Fragment(№,SpecialSign)", nullptr},
        // Characters that nobody reads are dropped; their position stays.
        {"ru", "«", "@0", "Unknown character: 171"},
        {"ru", "»", "@0", "Unknown character: 187"},
        {"ru", "…", "@0", "Unknown character: 8230"},
        {"be", "и", "@0", "Unknown character: 1080"},
        {"ru", "і", "@0", "Unknown character: 1110"},
        {"ru", "é", "@0", "Unknown character: 233"},
        {"ru", "\x01", "@0", "Unknown character: 1"},
        {"ru", "\x7f", "@0", "Unknown character: 127"},
        {"ru", "\xef\xbf\xbd", "@0", "Unknown character: 65533"},
    };
    for (const NormalizationCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.lang) + ": " + c.sign);
        // The list and the messages are cleared for each case, so each case's warnings are checked
        // on their own.
        list.removeAll<TokenBase>();
        env.listener.messages.clear();
        position(0);
        fragment(c.sign, SC_SPECIAL_SIGN);
        run(c.lang);
        EXPECT_EQ(dump(), c.result);
        EXPECT_EQ(warnings(), c.warning ? Texts{c.warning} : Texts{});
    }
}

TEST_F(CharacterNormalizationProcessorTest, SignsTheLaterStagesReadAreKept)
{
    for (const char* sign : {"\"", "#", "$", "%", "&", "'", "*", "+", "-", "/", "<", "=", ">", "@", "[", "\\", "]", "_",
                             "{", "|", "}"})
    {
        SCOPED_TRACE(sign);
        list.removeAll<TokenBase>();
        fragment(sign, SC_SPECIAL_SIGN);
        run();
        EXPECT_EQ(dump(), std::string("Fragment(") + sign + ",SpecialSign)");
    }
    // Warnings are checked once after all the signs, because messages are never cleared in this
    // loop.
    EXPECT_TRUE(warnings().empty());
}

// Only special signs are looked at; the scan goes on after a dropped sign.
TEST_F(CharacterNormalizationProcessorTest, OnlySpecialSignsAreNormalizedAndTheScanGoesOnAfterADrop)
{
    // A dash in a Stop fragment and "№" as a target-language letter must come through unchanged.
    fragment("—", SC_STOP);
    fragment("№", SC_TARGET_LANG_LETTER);
    position(2);
    fragment("«", SC_SPECIAL_SIGN);
    position(3);
    fragment("—", SC_SPECIAL_SIGN);
    fragment("«", SC_SPECIAL_SIGN);
    fragment("№", SC_SPECIAL_SIGN);
    run();
    EXPECT_EQ(dump(), "Fragment(—,Stop) Fragment(№,TargetLangLetter) @2 @3 Fragment(-,SpecialSign) "
                      "Fragment(номер,TargetLangLetter)");
    // Each of the two dropped « signs gives its own warning.
    EXPECT_EQ(warnings(), (Texts{"Unknown character: 171", "Unknown character: 171"}));
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_INFO, "CharacterNormalization"),
              (Texts{"construct", "CharacterNormalizationProcessor begin", "CharacterNormalizationProcessor end",
                     "destruct"}));
}

TEST_F(CharacterNormalizationProcessorTest, SpecialSignFragmentMustHoldOneCharacter)
{
    fragment("--", SC_SPECIAL_SIGN);
    // Both the two-character and the empty fragment fail the same check; failureOf returns the
    // text of the failed condition.
    EXPECT_EQ(test::failureOf([&] { run(); }), "frag->value().length() == 1");
    list.removeAll<TokenBase>();
    fragment("", SC_SPECIAL_SIGN);
    EXPECT_EQ(test::failureOf([&] { run(); }), "frag->value().length() == 1");
}

}
