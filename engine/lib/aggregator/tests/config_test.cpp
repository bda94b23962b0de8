/*
 * Tests the configuration layer. It reads a settings tree into EngineSettings and builds from them
 * an ordered list of processor configs and a list of resource configs. The fixture's settings
 * helper writes the language, the Developer pipeline and morphology flag, and the User punctuation
 * flag into a Config branch, then reads that branch. processors and resources build their lists
 * with the environment's allocator. describe renders each config as a "Type/Name leaf=value" line,
 * so whole chains can be compared as vectors of strings. The tests cover the full Russian chain,
 * the effect of language, morphology and punctuation, each pipeline's length and last stage, the
 * resource lists for each language, and settings defaults and errors.
 */
#include <aggregator/config.h>
#include <base/data_branch.h>
#include <base/exception.h>
#include <base/string/istring_stream.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

class ConfigTest : public ::testing::Test
{
protected:
    // Gives the allocator for every tree and list, and the listener that the warning and log
    // checks read.
    test::EngineEnvironment env;

    // One line per processor: "Type/Name" followed by " leaf=value" pairs.
    std::vector<std::string> describe(const ProcessorConfigList& configs)
    {
        std::vector<std::string> out;
        for (const ProcessorConfig& c : configs)
            out.push_back(describeOne(c.type, c.name, c.parameters));
        return out;
    }

    std::vector<std::string> describe(const ResourceConfigList& configs)
    {
        std::vector<std::string> out;
        for (const ResourceConfig& c : configs)
            out.push_back(describeOne(c.type, c.name, c.parameters));
        return out;
    }

    // Leaves are written in the branch's own order. For example, a branch with one leaf TtsLang=ru
    // under type A and name B gives "A/B TtsLang=ru".
    std::string describeOne(const String& type, const String& name, const DataBranch& parameters)
    {
        std::string line = std::string(type.c_str()) + "/" + name.c_str();
        for (const DataLeaf& leaf : parameters.leaves())
            line += std::string(" ") + leaf.name.c_str() + "=" + leaf.value.c_str();
        return line;
    }

    std::vector<std::string> names(const ProcessorConfigList& configs)
    {
        std::vector<std::string> out;
        for (const ProcessorConfig& c : configs)
            out.push_back(c.name.c_str());
        return out;
    }

    // The bools are streamed as text. The expected lines show them as "True" and "False", which is
    // also what the syntagma line's UseMorphForSynt value gets.
    EngineSettings settings(const char* language, const char* pipeline, bool morph = false, bool punc = false)
    {
        DataBranch tree(env.allocator, "Config");
        OStringStream(tree.appendLeaf("Language").value) << language;
        DataBranch& developer = tree.appendBranch("Developer");
        OStringStream(developer.appendLeaf("Pipeline").value) << pipeline;
        OStringStream(developer.appendLeaf("UseMorphForSynt").value) << morph;
        OStringStream(tree.appendBranch("User").appendLeaf("SpeakPunc").value) << punc;
        return config::readSettings(tree);
    }

    ProcessorConfigList processors(const EngineSettings& s)
    {
        ProcessorConfigList out{StlAllocator<ProcessorConfig>(env.allocator)};
        config::buildProcessorConfigs(env.allocator, s, out);
        return out;
    }

    ResourceConfigList resources(const EngineSettings& s)
    {
        ResourceConfigList out{StlAllocator<ResourceConfig>(env.allocator)};
        config::buildResourceConfigs(env.allocator, s, out);
        return out;
    }

    // Returns what() of an Exception thrown by the call, or an empty string if nothing is thrown.
    // Exceptions of other types are not caught here.
    std::string failure(const std::function<void()>& call)
    {
        try
        {
            call();
        }
        catch (const Exception& e)
        {
            return e.what();
        }
        return "";
    }
};

// The 17 stages that follow Initial in every Russian pipeline that starts from text, ending at
// PhraseDetermination. TextToPhrases is Initial plus these plus Final, which is 19.
const std::vector<std::string> kRussianStageA = {
    "TagExtraction/TagExtraction",
    "SubLmTagProcessing/SubLmTag",
    "TextToFragmentConversion/TextToFragmentConversion TtsLang=ru",
    "PositionPlacement/PositionPlacement",
    "CharacterNormalization/CharacterNormalization TtsLang=ru",
    "AbbreviationExpansion/AbbreviationExpansion abbreviationDict=AbbreviationDict",
    "IntegerNumberExtraction/IntegerNumberExtraction TtsLang=ru",
    "LatinWordExtraction/LatinWordExtraction TtsLang=ru",
    "WordDetermination/WordDetermination TtsLang=ru",
    "PunctuationMarkDetermination/PunctuationMarkDetermination SpeakPunc=False",
    "FragmentRemoving/FragmentRemoving",
    "YoLetterPlacement/YoLetterPlacementProcessor YoDict=YoDict",
    "TextUnitDeclining/TextUnitDeclining wordFormsDict=WordFormsDict morphology=Morphology",
    "TextUnitRemoving/TextUnitRemoving",
    "AccentGroupManualDetermination/AccentGroupManualDetermination",
    "AccentGroupBaseDetermination/AccentGroupBaseDetermination AGRightJoinDict=AGRightJoinDict AGLeftJoinDict=AGLeftJoinDict",
    "PhraseDetermination/PhraseDetermination",
};

// This line ends at "UseMorphForSynt=" so each test can append "False" or "True" for its
// morphology setting.
const std::string kSyntagmaDetermination =
    "SyntagmaDetermination/SyntagmaDetermination SyntagmaSpecialQuestionsDict=SyntagmaSpecialQuestionsDict "
    "SyntagmaConjunctionsDict=SyntagmaConjunctionsDict SyntagmaPrepositionsDict=SyntagmaPrepositionsDict "
    "SyntagmaDivisorConjunctionsDict=SyntagmaDivisorConjunctionsDict SyntagmaParenthesisDict=SyntagmaParenthesisDict "
    "SyntagmaIntroductoryDict=SyntagmaIntroductoryDict SyntagmaIndivisiblePhrasesDict=SyntagmaIndivisiblePhrasesDict "
    "ModalVerbsDict=ModalVerbsDict AGRightJoinDict=AGRightJoinDict MaxSyntagmaSize=0 UseMorphForSynt=";

TEST_F(ConfigTest, RussianTextToSpeechIsTheFullChainWithEveryParameter)
{
    std::vector<std::string> expected = {"Initial/Initial"};
    expected.insert(expected.end(), kRussianStageA.begin(), kRussianStageA.end());
    expected.push_back(kSyntagmaDetermination + "False");
    expected.push_back("PunctuationMarkRemoving/PunctuationMarkRemoving");
    expected.push_back("WordStressPlacement/WordStressPlacement TtsLang=ru FullStressDictAggregator=FullStressDictAggregator "
                       "StressedSuffixDict=StressedSuffixDict");
    expected.push_back("AccentGroupStressPlacement/AccentGroupStressPlacement AGRightJoinDict=AGRightJoinDict "
                       "AGLeftJoinDict=AGLeftJoinDict AGStressPreserveDict=AGStressPreserveDict");
    expected.push_back("PronunciationNormalization/PronunciationNormalization PronunciationDict=PronunciationDict "
                       "OgoEndWordDictDb=OgoEndWordDictDb EgoEndWordDictDb=EgoEndWordDictDb");
    expected.push_back("LetterToPhonemeConversionRu/LetterToPhonemeConversionRu TtsLang=ru Prepositions=Prepositions "
                       "NotFullQualityODict=NotFullQualityODict ForbidOtoADictDb=ForbidOtoADictDb");
    expected.push_back("PhonemeReplacement/PhonemeReplacement PreserveDoubleConsonantsDictDb=PreserveDoubleConsonantsDictDb");
    expected.push_back("Syllabification/Syllabification");
    expected.push_back("LabGeneration/LabGeneration");
    expected.push_back("LabToSpeech/LabToSpeech VoiceName=Voice Rate=1 Pitch=0");
    expected.push_back("Final/Final");
    EXPECT_EQ(describe(processors(settings("ru", "TextToSpeech"))), expected);
    // 1 + 17 + 10 + 1 = 29. Checking the expected list's own size guards against an edit to it
    // that the comparison alone would not notice.
    EXPECT_EQ(expected.size(), 29u);
}

TEST_F(ConfigTest, LanguageMorphologyAndPunctuationChangeTheChain)
{
    const auto ruMorph = describe(processors(settings("ru", "TextToPhrases", true, true)));
    // Index 10 is the punctuation stage (Initial is at 0), and speaking punctuation turns its leaf
    // to True.
    EXPECT_EQ(ruMorph[10], "PunctuationMarkDetermination/PunctuationMarkDetermination SpeakPunc=True");
    // With morphology on, MorphologicalAnalysis is inserted at 13, right after YoLetterPlacement
    // and before TextUnitDeclining. That makes 20 stages instead of 19.
    EXPECT_EQ(ruMorph[13], "MorphologicalAnalysis/MorphologicalAnalysis morphology=Morphology");
    EXPECT_EQ(ruMorph.size(), 1 + 18 + 1u);
    // Morphology adds the same single stage to the full chain: 29 becomes 30.
    EXPECT_EQ(processors(settings("ru", "TextToSpeech", true)).size(), 30u);

    // Belarusian: no ё placement or morphology, numbers declined by the word
    // forms data alone, its own letter-to-phoneme.
    const std::vector<std::string> be = {
        "Initial", "TagExtraction", "SubLmTag", "TextToFragmentConversion", "PositionPlacement",
        "CharacterNormalization", "AbbreviationExpansion", "IntegerNumberExtraction", "LatinWordExtraction",
        "WordDetermination", "PunctuationMarkDetermination", "FragmentRemoving", "TextUnitDeclining",
        "TextUnitRemoving", "AccentGroupManualDetermination",
        "AccentGroupBaseDetermination", "PhraseDetermination", "SyntagmaDetermination", "PunctuationMarkRemoving",
        "WordStressPlacement", "AccentGroupStressPlacement", "LetterToPhonemeConversionBe", "Syllabification",
        "LabGeneration", "LabToSpeech", "Final"};
    // This is the Russian chain without YoLetterPlacement, PronunciationNormalization and
    // PhonemeReplacement: 29 − 3 = 26. Even with morphology requested, Belarusian has no
    // MorphologicalAnalysis stage.
    EXPECT_EQ(names(processors(settings("be", "TextToSpeech", true))), be);
    const auto beLists = describe(processors(settings("be", "MorphSyntagmaDetermination", true)));
    // The syntagma line matches Russian's leaf for leaf, except that UseMorphForSynt carries the
    // requested True.
    EXPECT_EQ(beLists, (std::vector<std::string>{"Initial/Initial", kSyntagmaDetermination + "True",
                                                 "PunctuationMarkRemoving/PunctuationMarkRemoving", "Final/Final"}));
    EXPECT_EQ(describe(processors(settings("be", "TextToPhrases")))[3],
              "TextToFragmentConversion/TextToFragmentConversion TtsLang=be");
    // Belarusian declining names only the word forms data and the language, with no morphology
    // leaf.
    EXPECT_EQ(describe(processors(settings("be", "TextToPhrases")))[12],
              "TextUnitDeclining/TextUnitDeclining wordFormsDict=WordFormsDict TtsLang=be");
}

TEST_F(ConfigTest, EveryPipelineChainsItsStages)
{
    struct Case
    {
        const char* pipeline;
        std::size_t ruCount;
        const char* lastBeforeFinal;
    };
    // Each text pipeline extends the one before it: +2 stages for syntagmas (21), +3 for phonetic
    // syntagmas (24), +2 for phonemes (26), then +1 each for syllables, labs and speech. The three
    // mid-chain pipelines are Initial and Final around only their own stages.
    const Case cases[] = {
        {"TextToPhrases", 19, "PhraseDetermination"},
        {"TextToMorphSyntagmas", 21, "PunctuationMarkRemoving"},
        {"TextToPhoneticSyntagmas", 24, "PronunciationNormalization"},
        {"TextToPhonemes", 26, "PhonemeReplacement"},
        {"TextToSyllabifiedPhonemes", 27, "Syllabification"},
        {"TextToLabs", 28, "LabGeneration"},
        {"TextToSpeech", 29, "LabToSpeech"},
        {"MorphSyntagmaDetermination", 4, "PunctuationMarkRemoving"},
        {"MorphSyntagmasToPhoneticSyntagmas", 5, "PronunciationNormalization"},
        {"PhoneticSyntagmasToPhonemes", 4, "PhonemeReplacement"},
    };
    for (const Case& c : cases)
    {
        const auto list = names(processors(settings("ru", c.pipeline)));
        EXPECT_EQ(list.size(), c.ruCount) << c.pipeline;
        EXPECT_EQ(list.front(), "Initial");
        EXPECT_EQ(list.back(), "Final");
        EXPECT_EQ(list[list.size() - 2], c.lastBeforeFinal) << c.pipeline;
    }
    // The listener keeps every message from the loop. This checks the log line for the last
    // pipeline that was read.
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "Config pipeline: PhoneticSyntagmasToPhonemes"));
}

TEST_F(ConfigTest, ResourceListsPerLanguage)
{
    const auto ru = describe(resources(settings("ru", "TextToPhrases")));
    // Russian lists 30 resources even for a pipeline that stops at phrases, and the list still
    // ends with the voice.
    ASSERT_EQ(ru.size(), 30u);
    EXPECT_EQ(ru.front(), "WordFormsDictionary/WordFormsDict path=dictionaries\\morphology\\word_forms_dict.xml");
    EXPECT_EQ(ru[6], "YoDictionary/YoDict baseTable=YoWord userDict=dictionaries\\yo_words\\user_dict.txt "
                     "userContextDict=dictionaries\\yo_words\\user_context_dict.txt "
                     "userNotYoDict=dictionaries\\yo_words\\user_not_yo_context_dict.txt");
    EXPECT_EQ(ru[18], "SimpleStressDbDictionary/BaseStressDict table=BrenzikStressWord");
    EXPECT_EQ(ru[19], "OldFormatStressDictionary/OldFormatStressDict baseTable=OldStressBase endingsTable=OldStressEnding");
    // The two aggregators refer to earlier entries by name: the full one names the isolated one,
    // which names the base, old-format and user dictionaries.
    EXPECT_EQ(ru[22], "IsolatedStressDictionary/IsolatedStressDictAggregator baseStressDict=BaseStressDict "
                      "oldFormatStressDict=OldFormatStressDict userStressDict=UserIsolatedWordStressDict");
    EXPECT_EQ(ru[23], "FullStressDictionary/FullStressDictAggregator "
                      "IsolatedStressDictAggregator=IsolatedStressDictAggregator ContextStressDict=ContextStressDict");
    // The backslashes are doubled only in the C++ literal; each path value holds single
    // backslashes.
    EXPECT_EQ(ru.back(), "Voice/Voice path=voices\\st_ru_kalvent.htsvoice");

    const auto be = describe(resources(settings("be", "TextToSpeech")));
    // The Belarusian aggregators name only the resources Belarusian lists: there is no old-format
    // or context stress dictionary.
    const std::vector<std::string> beExpected = {
        "WordFormsDictionary/WordFormsDict path=dictionaries\\morphology\\word_forms_dict_be.xml",
        "SimpleDictionary/AGRightJoinDict path=dictionaries\\ag_words\\right_join_dict.txt",
        "SimpleDictionary/AGLeftJoinDict path=dictionaries\\ag_words\\left_join_dict.txt",
        "PhraseDictionary/SyntagmaConjunctionsDict path=dictionaries\\syntagma_determination\\conjunctions_dict.txt",
        "SimpleDictionary/SyntagmaPrepositionsDict path=dictionaries\\morphology\\prepositions_dict.txt",
        "SimpleDictionary/SyntagmaDivisorConjunctionsDict path=dictionaries\\syntagma_determination\\divisor_conjunctions_dict.txt",
        "PhraseDictionary/SyntagmaInterLevelDivVerbsDict path=dictionaries\\syntagma_determination\\intermediate_level_verbs_dict.txt",
        "SimpleDictionary/ModalVerbsDict path=dictionaries\\syntagma_determination\\modal_verbs_dict.txt",
        "PhraseDictionary/SyntagmaSpecialQuestionsDict path=dictionaries\\syntagma_determination\\special_questions_dict.txt",
        "PhraseDictionary/SyntagmaParenthesisDict path=dictionaries\\syntagma_determination\\vocatives_dict.txt",
        "PhraseDictionary/SyntagmaIntroductoryDict path=dictionaries\\syntagma_determination\\parenthesis_dict.txt",
        "PhraseDictionary/SyntagmaIndivisiblePhrasesDict path=dictionaries\\syntagma_determination\\indivisible_phrases_dict.txt",
        "SimpleStressDbDictionary/BaseStressDict table=BNCorpusStressWord",
        "SimpleStressDictionary/UserIsolatedWordStressDict path=dictionaries\\stress_be\\user_isolated_word_dict.txt",
        "IsolatedStressDictionary/IsolatedStressDictAggregator baseStressDict=BaseStressDict userStressDict=UserIsolatedWordStressDict",
        "FullStressDictionary/FullStressDictAggregator IsolatedStressDictAggregator=IsolatedStressDictAggregator",
        "SimpleDictionary/StressedSuffixDict path=dictionaries\\stress_ru\\stressed_suffix_dict.txt",
        "StressPairDictionary/PronunciationDict path=dictionaries\\pronunciation\\pronunciation_dict.txt",
        "Morphology/Morphology",
        "SimpleDictionary/Prepositions path=dictionaries\\morphology\\prepositions_dict.txt",
        "AbbreviationDictionary/AbbreviationDict path=dictionaries\\abbreviations\\abbreviations_be.txt",
        "Voice/Voice path=voices\\st_be_kalvent.htsvoice",
    };
    EXPECT_EQ(be, beExpected);
}

TEST_F(ConfigTest, SettingsDefaultsAndErrors)
{
    // An empty Config branch gives the defaults: Russian, text to speech, both flags off, rate 1
    // and pitch 0.
    const EngineSettings defaults = config::readSettings(DataBranch(env.allocator, "Config"));
    EXPECT_EQ(defaults.language, TL_RU);
    EXPECT_EQ(defaults.pipeline, PL_TEXT_TO_SPEECH);
    EXPECT_FALSE(defaults.useMorphForSynt);
    EXPECT_FALSE(defaults.speakPunc);
    EXPECT_DOUBLE_EQ(defaults.rate, 1.0);
    EXPECT_DOUBLE_EQ(defaults.pitch, 0.0);

    DataBranch tree(env.allocator, "Config");
    DataBranch& user = tree.appendBranch("User");
    OStringStream(user.appendLeaf("Rate").value) << "1.5";
    OStringStream(user.appendLeaf("Pitch").value) << "-2.25";
    // A leaf the reader does not know is ignored with a warning, and the rest of the branch is
    // still read.
    OStringStream(user.appendLeaf("SampleFreq").value) << "22050";
    const EngineSettings s = config::readSettings(tree);
    EXPECT_TRUE(env.listener.contains(SEVERITY_WARNING, "Unknown parametr in dataBranch: SampleFreq. Ignored."));
    ProcessorConfigList list{StlAllocator<ProcessorConfig>(env.allocator)};
    config::buildProcessorConfigs(env.allocator, s, list);
    // The entry at size() − 2 is the stage before Final, which is LabToSpeech in the default
    // pipeline. Rate and pitch reach it as they were written.
    EXPECT_EQ(describeOne(list[list.size() - 2].type, list[list.size() - 2].name, list[list.size() - 2].parameters),
              "LabToSpeech/LabToSpeech VoiceName=Voice Rate=1.5 Pitch=-2.25");

    // An unknown language and an unknown pipeline fail the same check while the settings are being
    // read.
    EXPECT_EQ(failure([&] { settings("english", "TextToSpeech"); }), "isOk");
    EXPECT_EQ(failure([&] { settings("ru", "TextToNothing"); }), "isOk");
    EXPECT_EQ(failure([&] {
                  DataBranch bad(env.allocator, "Config");
                  // "yes" is not an accepted bool, so conversion fails.
                  OStringStream(bad.appendBranch("User").appendLeaf("SpeakPunc").value) << "yes";
                  config::readSettings(bad);
              }),
              "false && \"String to bool conversion\"");
    // "en" passes reading but has no resource list, so building resource configs fails.
    EXPECT_EQ(failure([&] { resources(settings("en", "TextToSpeech")); }),
              "false && \"Unknown lang, can't configure dict resource.\"");
}

} // namespace
