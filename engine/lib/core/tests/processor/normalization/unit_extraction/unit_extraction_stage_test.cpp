/*
 * Runs plain texts through a chain of text-stage processors and checks the printed token list that
 * comes out. The fixture stores two small word-forms dictionaries as in-memory XML blobs. One is
 * used for "ru" and the other for every other language. `run` clears the shared list and appends
 * one text token. It then builds a fresh pipeline for the language and runs each processor on that
 * list in the order they were pushed. Finally it returns the dump, where "@n" tokens give the
 * character offset at which the following words started.
 */
#include <core/data/token/text_token.h>
#include <core/processor/normalization/fragment_removing_processor.h>
#include <core/processor/normalization/punctuation_mark_determination_processor.h>
#include <core/processor/normalization/unit_extraction/integer_number_extraction_processor.h>
#include <core/processor/normalization/unit_extraction/latin_word_extraction_processor.h>
#include <core/processor/normalization/unit_extraction/text_unit_declining_processor.h>
#include <core/processor/normalization/unit_extraction/text_unit_removing_processor.h>
#include <core/processor/normalization/word_determination_processor.h>
#include <core/processor/preliminary/character_normalization_processor.h>
#include <core/processor/preliminary/position_placement_processor.h>
#include <core/processor/preliminary/text_to_fragment_conversion_processor.h>
#include <core/resource/resource/dictionary/word_forms_dictionary.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// Keys under which the fixture's db holds the dictionary text; each WordFormsDictionary reads its
// blob back through its "path" parameter.
const char* const kPath = "dictionaries\\morphology\\word_forms_dict.xml";
const char* const kBelarusianPath = "dictionaries\\morphology\\word_forms_dict_be.xml";

// Plain texts through the processors of the text stage, in pipeline order,
// from the text token to the words: numbers and Latin runs become words
// among the words of the text.
class UnitExtractionStageTest : public test::ProcessorFixture
{
protected:
    UnitExtractionStageTest()
    {
        // Holds only what the first case needs: a dative cardinal form of the numeral and the
        // preposition к with dative forms, so "5" after "к" can be declined to "пяти".
        db.blob(kPath, "<root><unit><initForm>пять</initForm><partOfSpeech>numeral</partOfSpeech><formsList>"
                       "<form><value>пяти</value><numeralCategory>cardinal</numeralCategory>"
                       "<caseList><case>dative</case></caseList></form>"
                       "</formsList></unit>"
                       // The case a number takes after к.
                       "<unit><initForm>к</initForm><partOfSpeech>preposition</partOfSpeech><formsList>"
                       "<form><value>к</value><caseList><case>dative</case></caseList></form>"
                       "<form><value>к</value><numeralCategory>cardinal</numeralCategory>"
                       "<caseList><case>dative</case></caseList></form>"
                       "</formsList></unit></root>");
        // Registered under the name the declining processor is given when lang is exactly "ru".
        addResource<WordFormsDictionary>("WordFormsDict", {{"path", kPath}});
        // The Belarusian words of the number words.
        db.blob(kBelarusianPath,
                "<root><unit><initForm>двадцать</initForm><partOfSpeech>numeral</partOfSpeech><formsList>"
                "<form><value>дваццаць</value><numeralCategory>cardinal</numeralCategory>"
                "<caseList><case>nominative</case></caseList></form></formsList></unit>"
                "<unit><initForm>пять</initForm><partOfSpeech>numeral</partOfSpeech><formsList>"
                "<form><value>пяць</value><numeralCategory>cardinal</numeralCategory>"
                "<caseList><case>nominative</case></caseList></form></formsList></unit></root>");
        // Registered under the name used for every language other than "ru", so a "be" run
        // declines number words with these forms.
        addResource<WordFormsDictionary>("WordFormsDictBe", {{"path", kBelarusianPath}});
    }

    // Removes the tokens of the previous case first, so every case starts from an empty list
    // holding one text token; no processor is reused between calls because pipeline builds new
    // ones each time.
    std::string run(const char* text, const char* lang)
    {
        list.removeAll<TokenBase>();
        append(token::make<TextToken>(env.allocator, this->text(text)));
        for (const std::unique_ptr<ProcessorBase>& processor : pipeline(lang))
            processor->run(list);
        return dump();
    }

private:
    std::vector<std::unique_ptr<ProcessorBase>> pipeline(const char* lang)
    {
        // Only the exact string "ru" selects the Russian dictionary; "be" or any other code falls
        // to "WordFormsDictBe".
        const bool isRussian = std::string(lang) == "ru";
        std::vector<std::unique_ptr<ProcessorBase>> processors;
        processors.push_back(makeProcessor<TextToFragmentConversionProcessor>({{"TtsLang", lang}}));
        processors.push_back(makeProcessor<PositionPlacementProcessor>());
        processors.push_back(makeProcessor<CharacterNormalizationProcessor>({{"TtsLang", lang}}));
        processors.push_back(makeProcessor<IntegerNumberExtractionProcessor>({{"TtsLang", lang}}));
        processors.push_back(makeProcessor<LatinWordExtractionProcessor>({{"TtsLang", lang}}));
        processors.push_back(makeProcessor<WordDeterminationProcessor>({{"TtsLang", lang}}));
        processors.push_back(makeProcessor<PunctuationMarkDeterminationProcessor>({{"SpeakPunc", "False"}}));
        processors.push_back(makeProcessor<FragmentRemovingProcessor>());
        // The dictionary choice is the only parameter that differs between languages apart from
        // TtsLang itself.
        processors.push_back(makeProcessor<TextUnitDecliningProcessor>(
            {{"wordFormsDict", isRussian ? "WordFormsDict" : "WordFormsDictBe"}, {"TtsLang", lang}}));
        processors.push_back(makeProcessor<TextUnitRemovingProcessor>());
        return processors;
    }
};

// Positions are character offsets in the input. In "В 25 лет." the letter В is at 0 and "25"
// starts at 2, so both number words carry @2. "лет" starts at 5 and the dot at 8.
TEST_F(UnitExtractionStageTest, NumbersAndLatinRunsBecomeWords)
{
    const struct
    {
        const char* text;
        const char* lang;
        const char* tokens;
    } cases[] = {
        {"к 5 домам", "ru", "@0 к @2 пяти @4 домам"},
        {"В 25 лет.", "ru", "@0 в @2 двадцать @2 пять @5 лет @8 ."},
        {"№ 007", "ru", "@0 номер @2 ноль @2 ноль @2 семь"},
        {"ТВshow", "ru", "@0 тв @2 эс @2 эйч @2 оу @2 дабэлъю"},
        // Dropped fragments (a hyphen inside a word, Latin letters in
        // Belarusian) leave their positions behind.
        {"Wi-Fi", "ru", "@0 дабэлъю @0 ай @2 @3 эф @3 ай"},
        // Belarusian numbers are said by the Belarusian word forms data; Latin
        // words are reported and dropped with the other unknown fragments.
        {"25 кніг", "be", "@0 дваццаць @0 пяць @3 кніг"},
        {"USB порт", "be", "@0 @4 порт"},
    };
    // Streaming the text into the failure message names the case that failed, since all cases
    // share one loop.
    for (const auto& c : cases)
        EXPECT_EQ(run(c.text, c.lang), c.tokens) << c.text;
}

}
