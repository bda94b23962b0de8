#pragma once

#include <base/tts_lang.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>
#include <core/processor/normalization/unit_extraction/tools/number_tools.h>
#include <core/data/token/fragment_token.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Reads digit runs out as cardinal numbers: every number fragment becomes a
// numeral text unit holding its number words, each word behind a position
// token of the digits. Numbers are read in Russian and in Belarusian, whose
// word forms data says the words (text unit declining). In Russian a number
// written with the ending of an ordinal (5-й) becomes an ordinal numeral
// unit whose last word is the ending, and a well-formed Roman numeral in
// upper case (XXI) a Roman numeral unit whose last word is the numeral as
// written, for the declining to read as an ordinal or to spell.
class IntegerNumberExtractionProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_INTEGER_NUMBER_EXTRACTION;

    IntegerNumberExtractionProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                                     const char* name);

    void run(TokenList& list) override;

private:
    void readRomanNumeral(TokenList& list, const TokenPtr<FragmentToken>& fragment, number_tools::NumeralWords& words);
    // Puts a unit of `words` in the fragment's place, each word behind a
    // position token of the fragment.
    void replaceByUnit(TokenList& list, const TokenPtr<FragmentToken>& fragment, UnitCategory category,
                       const number_tools::NumeralWords& words);

    TtsLang m_lang;
};

using IntegerNumberExtractionProcessorRunTime = ProcessorRunTimeOf<IntegerNumberExtractionProcessor>;

} }
