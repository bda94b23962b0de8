/*
 * Gathers the run-time object of every implemented processor class into one RunTimeSet member,
 * built together with this object. On construction, each run-time claims its type's slot in the
 * process-wide registry that processor::getRunTime reads. Processors can therefore be created by
 * type only while this object lives, and a second instance alive at the same time fails the
 * registry's assertion. The object is itself the allocator the run-times draw from, so its
 * ProxyAllocator base is built before the set and destroyed after it. ProcessorType values with no
 * run-time listed here, such as PT_PHONEME_TO_ALLOPHONE_CONVERSION, have no registry slot filled,
 * and getRunTime asserts for them.
 */
#pragma once

#include <base/memory/proxy_allocator.h>
#include <core/processor/acoustic/lab_to_speech_processor.h>
#include <core/processor/final_processor.h>
#include <core/processor/initial_processor.h>
#include <core/processor/linguistic/accent_group_base_determination_processor.h>
#include <core/processor/linguistic/accent_group_manual_determination_processor.h>
#include <core/processor/linguistic/accent_group_stress_placement_processor.h>
#include <core/processor/linguistic/morphological_analysis_processor.h>
#include <core/processor/linguistic/phrase_determination_processor.h>
#include <core/processor/linguistic/punctuation_mark_removing_processor.h>
#include <core/processor/linguistic/syntagma_determination_processor.h>
#include <core/processor/linguistic/word_stress_placement_processor.h>
#include <core/processor/normalization/abbreviation_expansion_processor.h>
#include <core/processor/normalization/fragment_removing_processor.h>
#include <core/processor/normalization/punctuation_mark_determination_processor.h>
#include <core/processor/normalization/unit_extraction/integer_number_extraction_processor.h>
#include <core/processor/normalization/unit_extraction/latin_word_extraction_processor.h>
#include <core/processor/normalization/unit_extraction/text_unit_declining_processor.h>
#include <core/processor/normalization/unit_extraction/text_unit_removing_processor.h>
#include <core/processor/normalization/word_determination_processor.h>
#include <core/processor/normalization/yo_letter_placement_processor.h>
#include <core/processor/phonetic/lab_generation_processor.h>
#include <core/processor/phonetic/letter_to_phoneme_conversion_be_processor.h>
#include <core/processor/phonetic/letter_to_phoneme_conversion_ru_processor.h>
#include <core/processor/phonetic/phoneme_replacement_processor.h>
#include <core/processor/phonetic/pronunciation_normalization_processor.h>
#include <core/processor/phonetic/syllabification_processor.h>
#include <core/processor/preliminary/character_normalization_processor.h>
#include <core/processor/preliminary/position_placement_processor.h>
#include <core/processor/preliminary/sub_lm_tag_processing_processor.h>
#include <core/processor/preliminary/tag_extraction_processor.h>
#include <core/processor/preliminary/text_to_fragment_conversion_processor.h>
#include <core/tools/run_time_set.h>

namespace tts { namespace engine {

// The run-time objects of all implemented processor classes, under one
// allocator named "Processor". While it lives every listed processor type
// can be created by name; a class is made available by adding its run-time
// to the list.
class ProcessorRunTimes : public ProxyAllocator
{
public:
    // The parent supplies memory for the "Processor" allocator; each run-time's own proxy
    // allocator, named after its type, sits below it.
    explicit ProcessorRunTimes(AllocatorBase& parent);

private:
    // Each run-time takes the registry slot of its class's kType, so the order of this list does
    // not decide lookup. Adding a class's run-time here is what makes its type creatable.
    RunTimeSet<
        InitialProcessorRunTime,
        FinalProcessorRunTime,
        AccentGroupManualDeterminationProcessorRunTime,
        AccentGroupBaseDeterminationProcessorRunTime,
        PhraseDeterminationProcessorRunTime,
        PunctuationMarkRemovingProcessorRunTime,
        SyntagmaDeterminationProcessorRunTime,
        MorphologicalAnalysisProcessorRunTime,
        WordStressPlacementProcessorRunTime,
        AccentGroupStressPlacementProcessorRunTime,
        TagExtractionProcessorRunTime,
        SubLmTagProcessingProcessorRunTime,
        TextToFragmentConversionProcessorRunTime,
        PositionPlacementProcessorRunTime,
        CharacterNormalizationProcessorRunTime,
        AbbreviationExpansionProcessorRunTime,
        WordDeterminationProcessorRunTime,
        PunctuationMarkDeterminationProcessorRunTime,
        FragmentRemovingProcessorRunTime,
        IntegerNumberExtractionProcessorRunTime,
        LatinWordExtractionProcessorRunTime,
        YoLetterPlacementProcessorRunTime,
        TextUnitDecliningProcessorRunTime,
        TextUnitRemovingProcessorRunTime,
        LabGenerationProcessorRunTime,
        LetterToPhonemeConversionRuProcessorRunTime,
        PhonemeReplacementProcessorRunTime,
        SyllabificationProcessorRunTime,
        PronunciationNormalizationProcessorRunTime,
        LetterToPhonemeConversionBeProcessorRunTime,
        LabToSpeechProcessorRunTime
    > m_runTimes;
};

} }
