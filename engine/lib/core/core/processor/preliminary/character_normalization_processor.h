#pragma once

#include <base/tts_lang.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Rewrites single special characters into the forms later stages understand
// (typographic dashes, quotes and apostrophes, the numero sign) and drops,
// with a warning, the special characters nobody handles.
class CharacterNormalizationProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_CHARACTER_NORMALIZATION;

    // Optional "TtsLang" (default "ru"): the language of the word that
    // replaces the numero sign.
    CharacterNormalizationProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                    const DataBranch& parameters, const char* name);

    void run(TokenList& list) override;

private:
    TtsLang m_lang;
};

using CharacterNormalizationProcessorRunTime = ProcessorRunTimeOf<CharacterNormalizationProcessor>;

} }
