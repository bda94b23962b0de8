/*
 * Pairs each ProcessorType with its name, which is the string a pipeline configuration gives as
 * the processor type and the name of that type's run-time allocator.
 */
#include <core/processor/processor_type.h>

namespace tts { namespace engine { namespace enumeration {

template <>
const Entry* table<ProcessorType>()
{
    // A function-local static gives one table for the whole process, built on the first call.
    // Renaming an entry breaks every configuration that names the old string.
    static const Entry entries[] = {
        {"Initial", PT_INITIAL},
        {"Final", PT_FINAL},
        {"TextToFragmentConversion", PT_TEXT_TO_FRAGMENT_CONVERSION},
        {"PositionPlacement", PT_POSITION_PLACEMENT},
        {"SubLmTagProcessing", PT_SUB_LM_TAG_PROCESSING},
        {"TagExtraction", PT_TAG_EXTRACTION},
        {"CharacterNormalization", PT_CHARACTER_NORMALIZATION},
        {"IntegerNumberExtraction", PT_INTEGER_NUMBER_EXTRACTION},
        {"LatinWordExtraction", PT_LATIN_WORD_EXTRACTION},
        {"WordDetermination", PT_WORD_DETERMINATION},
        {"YoLetterPlacement", PT_YO_LETTER_PLACEMENT},
        {"PunctuationMarkDetermination", PT_PUNCTUATION_MARK_DETERMINATION},
        {"FragmentRemoving", PT_FRAGMENT_REMOVING},
        {"TextUnitDeclining", PT_TEXT_UNIT_DECLINING},
        {"TextUnitRemoving", PT_TEXT_UNIT_REMOVING},
        {"AccentGroupBaseDetermination", PT_ACCENT_GROUP_BASE_DETERMINATION},
        {"AccentGroupManualDetermination", PT_ACCENT_GROUP_MANUAL_DETERMINATION},
        {"LabGeneration", PT_LAB_GENERATION},
        {"MorphologicalAnalysis", PT_MORPHOLOGICAL_ANALYSIS},
        {"PhraseDetermination", PT_PHRASE_DETERMINATION},
        {"SyntagmaDetermination", PT_SYNTAGMA_DETERMINATION},
        {"SyntagmaBaseDetermination", PT_SYNTAGMA_BASE_DETERMINATION},
        {"SyntagmaManualDetermination", PT_SYNTAGMA_MANUAL_DETERMINATION},
        {"SyntagmaAutoDetermination", PT_SYNTAGMA_AUTO_DETERMINATION},
        {"PunctuationMarkRemoving", PT_PUNCTUATION_MARK_REMOVING},
        {"WordStressPlacement", PT_WORD_STRESS_PLACEMENT},
        {"AccentGroupStressPlacement", PT_ACCENT_GROUP_STRESS_PLACEMENT},
        {"PronunciationNormalization", PT_PRONUNCIATION_NORMALIZATION},
        {"LetterToPhonemeConversionRu", PT_LETTER_TO_PHONEME_CONVERSION_RU},
        {"LetterToPhonemeConversionBe", PT_LETTER_TO_PHONEME_CONVERSION_BE},
        {"Syllabification", PT_SYLLABIFICATION},
        {"PhonemeReplacement", PT_PHONEME_REPLACEMENT},
        {"PhonemeToAllophoneConversion", PT_PHONEME_TO_ALLOPHONE_CONVERSION},
        {"LabToSpeech", PT_LAB_TO_SPEECH},
        {"AbbreviationExpansion", PT_ABBREVIATION_EXPANSION},
        {nullptr, PT_COUNT},
    };
    // The closing entry, with a null name and PT_COUNT, marks the end of the table and must stay
    // last.
    return entries;
}

} } }
