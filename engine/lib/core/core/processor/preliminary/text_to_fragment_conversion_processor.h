#pragma once

#include <base/tts_lang.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Cuts every text token into fragments, each a run of characters of one
// symbol category (letters of the language, whitespace, stops, digits, Latin
// letters); every other character is a fragment of its own. The text tokens
// are removed.
class TextToFragmentConversionProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_TEXT_TO_FRAGMENT_CONVERSION;

    // Optional "TtsLang" (default "ru"): the language whose letters are
    // "TargetLangLetter".
    TextToFragmentConversionProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                      const DataBranch& parameters, const char* name);

    void run(TokenList& list) override;

private:
    TtsLang m_lang;
};

using TextToFragmentConversionProcessorRunTime = ProcessorRunTimeOf<TextToFragmentConversionProcessor>;

} }
