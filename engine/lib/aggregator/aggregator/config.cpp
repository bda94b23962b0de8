/*
 * Turns a configuration tree into engine settings, then turns those settings into the lists of
 * resources and processors to build, using constant tables. Each Row gives a type, an instance
 * name, a language condition and up to kMaxParameters leaves. appendRows filters the rows through
 * applies and writes each parameter's value with writeValue. Processor rows are grouped into
 * stages A to G, and kPipelines lists which stages each pipeline chains between the fixed
 * "Initial" and "Final" processors. kResources is one flat stage that every pipeline of a language
 * gets in full. readSettings links to the tables only through the EngineSettings it returns.
 */
#include <aggregator/config.h>

#include <base/assert.h>
#include <base/data_branch.h>
#include <base/enum.h>
#include <base/log/log.h>
#include <base/string/istring_stream.h>

namespace tts { namespace engine { namespace config {

namespace {

// When a table row applies.
enum class When
{
    Always,
    Ru,
    Be,
    // Needs both Russian and the UseMorphForSynt setting, so with Belarusian such a row never
    // applies.
    RuWithMorphology
};

// Where a parameter's value comes from.
enum class Source
{
    // Literal takes the row's fixed text. Every other source reads one EngineSettings field when
    // the row is applied, so the same table serves all settings.
    Literal,
    Language,
    SpeakPunc,
    UseMorphForSynt,
    Rate,
    Pitch
};

// An unset entry of a row has a null name, and appendRows stops at the first such entry. literal
// is read only for Source::Literal.
struct Parameter
{
    const char* name;
    Source source;
    const char* literal;
};

// Upper bound of parameters per row. The longest row here, SyntagmaDetermination, uses 11 of the
// 12. A row with more would not compile, since its brace list would exceed the array.
constexpr int kMaxParameters = 12;

// type selects the class to create and name is the instance's name. Several rows share a type and
// name when their When values exclude each other, as the Ru and Be rows of TextUnitDeclining do.
struct Row
{
    const char* type;
    const char* name;
    When when;
    Parameter parameters[kMaxParameters];
};

constexpr Parameter literal(const char* leaf, const char* value)
{
    return Parameter{leaf, Source::Literal, value};
}

// A parameter whose value names the resource of the same name.
constexpr Parameter sameName(const char* resourceName)
{
    // For example, sameName("YoDict") yields a leaf named "YoDict" whose value is "YoDict".
    return literal(resourceName, resourceName);
}

// The literal pointer stays null, and writeValue never reads it for these sources.
constexpr Parameter from(const char* leaf, Source source)
{
    return Parameter{leaf, source, nullptr};
}

// Rows apply in table order, which becomes processor order. For Russian without UseMorphForSynt,
// 17 of these 19 rows apply, because the Be row and MorphologicalAnalysis drop out. For Belarusian
// 16 apply, because YoLetterPlacement, MorphologicalAnalysis and the Russian TextUnitDeclining
// drop out.
const Row kStageA[] = {
    {"TagExtraction", "TagExtraction", When::Always, {}},
    {"SubLmTagProcessing", "SubLmTag", When::Always, {}},
    {"TextToFragmentConversion", "TextToFragmentConversion", When::Always, {from("TtsLang", Source::Language)}},
    {"PositionPlacement", "PositionPlacement", When::Always, {}},
    {"CharacterNormalization", "CharacterNormalization", When::Always, {from("TtsLang", Source::Language)}},
    {"AbbreviationExpansion", "AbbreviationExpansion", When::Always, {literal("abbreviationDict", "AbbreviationDict")}},
    {"IntegerNumberExtraction", "IntegerNumberExtraction", When::Always, {from("TtsLang", Source::Language)}},
    {"LatinWordExtraction", "LatinWordExtraction", When::Always, {from("TtsLang", Source::Language)}},
    {"WordDetermination", "WordDetermination", When::Always, {from("TtsLang", Source::Language)}},
    {"PunctuationMarkDetermination", "PunctuationMarkDetermination", When::Always, {from("SpeakPunc", Source::SpeakPunc)}},
    {"FragmentRemoving", "FragmentRemoving", When::Always, {}},
    {"YoLetterPlacement", "YoLetterPlacementProcessor", When::Ru, {sameName("YoDict")}},
    {"MorphologicalAnalysis", "MorphologicalAnalysis", When::RuWithMorphology, {literal("morphology", "Morphology")}},
    {"TextUnitDeclining", "TextUnitDeclining", When::Ru,
     {literal("wordFormsDict", "WordFormsDict"), literal("morphology", "Morphology")}},
    // Belarusian words after a number are read by the word forms data alone.
    {"TextUnitDeclining", "TextUnitDeclining", When::Be,
     {literal("wordFormsDict", "WordFormsDict"), from("TtsLang", Source::Language)}},
    {"TextUnitRemoving", "TextUnitRemoving", When::Always, {}},
    {"AccentGroupManualDetermination", "AccentGroupManualDetermination", When::Always, {}},
    {"AccentGroupBaseDetermination", "AccentGroupBaseDetermination", When::Always,
     {sameName("AGRightJoinDict"), sameName("AGLeftJoinDict")}},
    {"PhraseDetermination", "PhraseDetermination", When::Always, {}},
};

// Its first row has the longest parameter list in the tables. It passes MaxSyntagmaSize as the
// literal "0" together with the UseMorphForSynt setting.
const Row kStageB[] = {
    {"SyntagmaDetermination", "SyntagmaDetermination", When::Always,
     {sameName("SyntagmaSpecialQuestionsDict"), sameName("SyntagmaConjunctionsDict"),
      sameName("SyntagmaPrepositionsDict"), sameName("SyntagmaDivisorConjunctionsDict"),
      sameName("SyntagmaParenthesisDict"), sameName("SyntagmaIntroductoryDict"),
      sameName("SyntagmaIndivisiblePhrasesDict"), sameName("ModalVerbsDict"),
      sameName("AGRightJoinDict"), literal("MaxSyntagmaSize", "0"),
      from("UseMorphForSynt", Source::UseMorphForSynt)}},
    {"PunctuationMarkRemoving", "PunctuationMarkRemoving", When::Always, {}},
};

// Belarusian gets only the first two rows, since PronunciationNormalization applies to Russian
// only.
const Row kStageC[] = {
    {"WordStressPlacement", "WordStressPlacement", When::Always,
     {from("TtsLang", Source::Language), sameName("FullStressDictAggregator"), sameName("StressedSuffixDict")}},
    {"AccentGroupStressPlacement", "AccentGroupStressPlacement", When::Always,
     {sameName("AGRightJoinDict"), sameName("AGLeftJoinDict"), sameName("AGStressPreserveDict")}},
    {"PronunciationNormalization", "PronunciationNormalization", When::Ru,
     {sameName("PronunciationDict"), sameName("OgoEndWordDictDb"), sameName("EgoEndWordDictDb")}},
};

// Russian gets LetterToPhonemeConversionRu and PhonemeReplacement; Belarusian gets only
// LetterToPhonemeConversionBe.
const Row kStageD[] = {
    {"LetterToPhonemeConversionRu", "LetterToPhonemeConversionRu", When::Ru,
     {from("TtsLang", Source::Language), sameName("Prepositions"), sameName("NotFullQualityODict"),
      sameName("ForbidOtoADictDb")}},
    {"LetterToPhonemeConversionBe", "LetterToPhonemeConversionBe", When::Be, {from("TtsLang", Source::Language)}},
    {"PhonemeReplacement", "PhonemeReplacement", When::Ru, {sameName("PreserveDoubleConsonantsDictDb")}},
};

const Row kStageE[] = {
    {"Syllabification", "Syllabification", When::Always, {}},
};

const Row kStageF[] = {
    {"LabGeneration", "LabGeneration", When::Always, {}},
};

// Names the resource "Voice" and passes the Rate and Pitch settings. With the defaults, these
// leaves are written from 1.0 and 0.0.
const Row kStageG[] = {
    {"LabToSpeech", "LabToSpeech", When::Always,
     {literal("VoiceName", "Voice"), from("Rate", Source::Rate), from("Pitch", Source::Pitch)}},
};

// Resources are listed in creation order. The rows that name other resources,
// IsolatedStressDictAggregator and FullStressDictAggregator, come after the rows they name.
// Language pairs such as WordFormsDict, BaseStressDict and Voice share one name, so whichever
// language applies yields a single resource under that name.
const Row kResources[] = {
    {"WordFormsDictionary", "WordFormsDict", When::Ru,
     {literal("path", "dictionaries\\morphology\\word_forms_dict.xml")}},
    {"WordFormsDictionary", "WordFormsDict", When::Be,
     {literal("path", "dictionaries\\morphology\\word_forms_dict_be.xml")}},
    {"SimpleDictionary", "NotFullQualityODict", When::Ru,
     {literal("path", "dictionaries\\pronunciation\\not_full_quality_o_dict.txt")}},
    {"SimpleDictionary", "OgoEndWordDictDb", When::Ru,
     {literal("path", "dictionaries\\pronunciation\\OGO_ends_words_dict.txt")}},
    {"SimpleDictionary", "EgoEndWordDictDb", When::Ru,
     {literal("path", "dictionaries\\pronunciation\\EGO_ends_words_dict.txt")}},
    {"SimpleDictionary", "ForbidOtoADictDb", When::Ru,
     {literal("path", "dictionaries\\pronunciation\\forbid_o_to_a_dict.txt")}},
    {"SimpleDictionary", "PreserveDoubleConsonantsDictDb", When::Ru,
     {literal("path", "dictionaries\\pronunciation\\preserve_double_consonants_dict.txt")}},
    {"YoDictionary", "YoDict", When::Ru,
     {literal("baseTable", "YoWord"), literal("userDict", "dictionaries\\yo_words\\user_dict.txt"),
      literal("userContextDict", "dictionaries\\yo_words\\user_context_dict.txt"),
      literal("userNotYoDict", "dictionaries\\yo_words\\user_not_yo_context_dict.txt")}},
    {"SimpleDictionary", "AGRightJoinDict", When::Always, {literal("path", "dictionaries\\ag_words\\right_join_dict.txt")}},
    {"SimpleDictionary", "AGLeftJoinDict", When::Always, {literal("path", "dictionaries\\ag_words\\left_join_dict.txt")}},
    {"PhraseDictionary", "SyntagmaConjunctionsDict", When::Always,
     {literal("path", "dictionaries\\syntagma_determination\\conjunctions_dict.txt")}},
    {"SimpleDictionary", "SyntagmaPrepositionsDict", When::Always,
     {literal("path", "dictionaries\\morphology\\prepositions_dict.txt")}},
    {"SimpleDictionary", "SyntagmaDivisorConjunctionsDict", When::Always,
     {literal("path", "dictionaries\\syntagma_determination\\divisor_conjunctions_dict.txt")}},
    {"PhraseDictionary", "SyntagmaInterLevelDivVerbsDict", When::Always,
     {literal("path", "dictionaries\\syntagma_determination\\intermediate_level_verbs_dict.txt")}},
    {"SimpleDictionary", "ModalVerbsDict", When::Always,
     {literal("path", "dictionaries\\syntagma_determination\\modal_verbs_dict.txt")}},
    {"PhraseDictionary", "SyntagmaSpecialQuestionsDict", When::Always,
     {literal("path", "dictionaries\\syntagma_determination\\special_questions_dict.txt")}},
    {"PhraseDictionary", "SyntagmaParenthesisDict", When::Always,
     {literal("path", "dictionaries\\syntagma_determination\\vocatives_dict.txt")}},
    {"PhraseDictionary", "SyntagmaIntroductoryDict", When::Always,
     {literal("path", "dictionaries\\syntagma_determination\\parenthesis_dict.txt")}},
    {"PhraseDictionary", "SyntagmaIndivisiblePhrasesDict", When::Always,
     {literal("path", "dictionaries\\syntagma_determination\\indivisible_phrases_dict.txt")}},
    {"SimpleStressDbDictionary", "BaseStressDict", When::Ru, {literal("table", "BrenzikStressWord")}},
    {"OldFormatStressDictionary", "OldFormatStressDict", When::Ru,
     {literal("baseTable", "OldStressBase"), literal("endingsTable", "OldStressEnding")}},
    {"SimpleStressDictionary", "UserIsolatedWordStressDict", When::Ru,
     {literal("path", "dictionaries\\stress_ru\\user_isolated_word_dict.txt")}},
    {"ContextStressDictionary", "ContextStressDict", When::Ru,
     {literal("path", "dictionaries\\stress_ru\\user_context_dict.txt")}},
    {"SimpleStressDbDictionary", "BaseStressDict", When::Be, {literal("table", "BNCorpusStressWord")}},
    {"SimpleStressDictionary", "UserIsolatedWordStressDict", When::Be,
     {literal("path", "dictionaries\\stress_be\\user_isolated_word_dict.txt")}},
    {"IsolatedStressDictionary", "IsolatedStressDictAggregator", When::Ru,
     {literal("baseStressDict", "BaseStressDict"), literal("oldFormatStressDict", "OldFormatStressDict"),
      literal("userStressDict", "UserIsolatedWordStressDict")}},
    {"IsolatedStressDictionary", "IsolatedStressDictAggregator", When::Be,
     {literal("baseStressDict", "BaseStressDict"), literal("userStressDict", "UserIsolatedWordStressDict")}},
    {"FullStressDictionary", "FullStressDictAggregator", When::Ru,
     {sameName("IsolatedStressDictAggregator"), sameName("ContextStressDict")}},
    {"FullStressDictionary", "FullStressDictAggregator", When::Be, {sameName("IsolatedStressDictAggregator")}},
    {"SimpleDictionary", "StressedSuffixDict", When::Always,
     {literal("path", "dictionaries\\stress_ru\\stressed_suffix_dict.txt")}},
    {"StressPairDictionary", "PronunciationDict", When::Always,
     {literal("path", "dictionaries\\pronunciation\\pronunciation_dict.txt")}},
    {"Morphology", "Morphology", When::Always, {}},
    {"SimpleDictionary", "Prepositions", When::Always, {literal("path", "dictionaries\\morphology\\prepositions_dict.txt")}},
    {"AbbreviationDictionary", "AbbreviationDict", When::Ru,
     {literal("path", "dictionaries\\abbreviations\\abbreviations_ru.txt")}},
    {"AbbreviationDictionary", "AbbreviationDict", When::Be,
     {literal("path", "dictionaries\\abbreviations\\abbreviations_be.txt")}},
    {"Voice", "Voice", When::Ru, {literal("path", "voices\\st_ru_kalvent.htsvoice")}},
    {"Voice", "Voice", When::Be, {literal("path", "voices\\st_be_kalvent.htsvoice")}},
};

// A table seen as a pointer and a length, so that pipelines can list tables of different sizes. A
// value-initialized Stage has null rows.
struct Stage
{
    const Row* rows;
    std::size_t count;
};

// Takes the array by reference so that N, the row count, is deduced. For example, stage(kStageB)
// gives a count of 2.
template <std::size_t N>
constexpr Stage stage(const Row (&rows)[N])
{
    return Stage{rows, N};
}

// The stages each pipeline chains, in order.
struct PipelineStages
{
    Pipeline pipeline;
    // One slot per stage table. A pipeline that lists fewer stages leaves the remaining slots
    // value-initialized with null rows, which buildProcessorConfigs skips.
    Stage stages[7];
};

// The first seven pipelines grow from stage A alone to stages A through G. The last three each
// chain a single stage. Each Pipeline value appears once.
const PipelineStages kPipelines[] = {
    {PL_TEXT_TO_PHRASES, {stage(kStageA)}},
    {PL_TEXT_TO_MORPH_SYNTAGMAS, {stage(kStageA), stage(kStageB)}},
    {PL_TEXT_TO_PHONETIC_SYNTAGMAS, {stage(kStageA), stage(kStageB), stage(kStageC)}},
    {PL_TEXT_TO_PHONEMES, {stage(kStageA), stage(kStageB), stage(kStageC), stage(kStageD)}},
    {PL_TEXT_TO_SYLLABIFIED_PHONEMES, {stage(kStageA), stage(kStageB), stage(kStageC), stage(kStageD), stage(kStageE)}},
    {PL_TEXT_TO_LABS, {stage(kStageA), stage(kStageB), stage(kStageC), stage(kStageD), stage(kStageE), stage(kStageF)}},
    {PL_TEXT_TO_SPEECH,
     {stage(kStageA), stage(kStageB), stage(kStageC), stage(kStageD), stage(kStageE), stage(kStageF), stage(kStageG)}},
    {PL_MORPH_SYNTAGMA_DETERMINATION, {stage(kStageB)}},
    {PL_MORPH_SYNTAGMAS_TO_PHONETIC_SYNTAGMAS, {stage(kStageC)}},
    {PL_PHONETIC_SYNTAGMAS_TO_PHONEMES, {stage(kStageD)}},
};

bool applies(When when, const EngineSettings& settings)
{
    switch (when)
    {
    case When::Always: return true;
    case When::Ru: return settings.language == TL_RU;
    case When::Be: return settings.language == TL_BE;
    case When::RuWithMorphology: return settings.language == TL_RU && settings.useMorphForSynt;
    }
    // Reached only for a When outside the four listed; such a row then applies nowhere.
    return false;
}

// Formats the chosen value through a stream over `out`, the leaf value just created. The language
// is written as its enumeration name; numbers and booleans take the stream's own text form.
void writeValue(const Parameter& parameter, const EngineSettings& settings, String& out)
{
    OStringStream stream(out);
    switch (parameter.source)
    {
    case Source::Literal: stream << parameter.literal; break;
    case Source::Language: stream << enumeration::toString(settings.language); break;
    case Source::SpeakPunc: stream << settings.speakPunc; break;
    case Source::UseMorphForSynt: stream << settings.useMorphForSynt; break;
    case Source::Rate: stream << settings.rate; break;
    case Source::Pitch: stream << settings.pitch; break;
    }
}

// Generic over the list type so that one filter serves both ResourceConfigList and
// ProcessorConfigList. Each list must accept (allocator, type, name) and expose
// parameters.appendLeaf.
template <typename ConfigList>
void appendRows(AllocatorBase& allocator, const Stage& stage, const EngineSettings& settings, ConfigList& out)
{
    for (std::size_t i = 0; i < stage.count; ++i)
    {
        const Row& row = stage.rows[i];
        if (!applies(row.when, settings))
            continue;
        // The config is appended before its parameters so that out.back() is the entry just
        // created.
        out.emplace_back(allocator, row.type, row.name);
        for (const Parameter& parameter : row.parameters)
        {
            // A row's unused entries are zero-filled, so the first null name ends its list. For
            // example, PhraseDetermination's empty list yields a config with no leaves.
            if (!parameter.name)
                break;
            writeValue(parameter, settings, out.back().parameters.appendLeaf(parameter.name).value);
        }
    }
}

void readBool(const DataBranch& branch, const char* name, bool& out)
{
    // An absent leaf leaves `out` at its current value, which is the EngineSettings default.
    if (const DataLeaf* leaf = branch.tryToFindLeaf(name))
        IStringStream(leaf->value) >> out;
}

// Reads the known leaves of a settings branch and warns about the others.
template <std::size_t N>
void warnAboutUnknownLeaves(const DataBranch& branch, const char* const (&known)[N])
{
    // Only the leaves of this one branch are checked, so subbranches and the tree's top-level
    // leaves pass without a warning. An unknown leaf is only logged, through the branch's
    // allocator.
    for (const DataLeaf& leaf : branch.leaves())
    {
        bool isKnown = false;
        for (const char* name : known)
            isKnown = isKnown || leaf.name == name;
        if (!isKnown)
            LogWriter(branch.allocator(), SEVERITY_WARNING, "Aggregator")
                << "Unknown parametr in dataBranch: " << leaf.name << ". Ignored.";
    }
}

}

// Starts from the EngineSettings defaults and overwrites only what the tree holds. For example, a
// tree holding only User/Rate "1.5" yields Russian, text-to-speech, rate 1.5 and pitch 0.
EngineSettings readSettings(const DataBranch& tree)
{
    EngineSettings settings;
    if (const DataLeaf* language = tree.tryToFindLeaf("Language"))
        settings.language = enumeration::fromString<TtsLang>(language->value.c_str());

    // Developer and User are both optional; when either is absent, its settings keep their
    // defaults.
    if (const DataBranch* developer = tree.tryToFindBranch("Developer"))
    {
        readBool(*developer, "InitAllResources", settings.initAllResources);
        if (const DataLeaf* pipeline = developer->tryToFindLeaf("Pipeline"))
            settings.pipeline = enumeration::fromString<Pipeline>(pipeline->value.c_str());
        readBool(*developer, "UseMorphForSynt", settings.useMorphForSynt);
        static const char* const known[] = {"InitAllResources", "Pipeline", "UseMorphForSynt"};
        warnAboutUnknownLeaves(*developer, known);
    }

    if (const DataBranch* user = tree.tryToFindBranch("User"))
    {
        if (const DataLeaf* rate = user->tryToFindLeaf("Rate"))
            IStringStream(rate->value) >> settings.rate;
        if (const DataLeaf* pitch = user->tryToFindLeaf("Pitch"))
            IStringStream(pitch->value) >> settings.pitch;
        readBool(*user, "SpeakPunc", settings.speakPunc);
        static const char* const known[] = {"Rate", "Pitch", "SpeakPunc"};
        warnAboutUnknownLeaves(*user, known);
    }
    return settings;
}

// Clears `out` first, so a second call replaces the list rather than adding to it. No resource row
// uses RuWithMorphology, so the list depends on the language alone, whatever the pipeline.
void buildResourceConfigs(AllocatorBase& allocator, const EngineSettings& settings, ResourceConfigList& out)
{
    out.clear();
    // The assertion fires for any language other than Russian or Belarusian.
    if (settings.language != TL_RU && settings.language != TL_BE)
        TTS_ASSERT(false && "Unknown lang, can't configure dict resource.");
    appendRows(allocator, stage(kResources), settings, out);
}

void buildProcessorConfigs(AllocatorBase& allocator, const EngineSettings& settings, ProcessorConfigList& out)
{
    out.clear();
    // Each pipeline appears once in kPipelines, so the last match found is the only one.
    const PipelineStages* chosen = nullptr;
    for (const PipelineStages& entry : kPipelines)
        if (entry.pipeline == settings.pipeline)
            chosen = &entry;
    if (!chosen)
        TTS_ASSERT(false && "Invalid pipeline.");
    LogWriter(allocator, SEVERITY_INFO, "Aggregator") << "Config pipeline: " << enumeration::toString(settings.pipeline);

    // "Initial" and "Final" frame every list, as commitProcessorConfig requires. For example,
    // PL_TEXT_TO_PHRASES for Russian without UseMorphForSynt gives 1 + 17 + 1 = 19 configs.
    out.emplace_back(allocator, "Initial", "Initial");
    // Stages are appended in their listed order, and null slots are skipped.
    for (const Stage& s : chosen->stages)
        if (s.rows)
            appendRows(allocator, s, settings, out);
    out.emplace_back(allocator, "Final", "Final");
}

} } }
