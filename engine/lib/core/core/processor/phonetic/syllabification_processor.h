#pragma once

#include <core/data/token/accent_group_end_token.h>
#include <core/data/token/accent_group_start_token.h>
#include <core/data/token_list.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Divides the phonemes of every accent group into syllables, word
// boundaries notwithstanding, and brackets each by a SyllableStartToken and
// a SyllableEndToken that counts its phonemes. A syllable ends after each
// vowel, except that a sonant before another consonant stays with the vowel
// before it, a single final consonant joins the last syllable and a final
// consonant cluster is merged back into the last syllable. No parameters.
class SyllabificationProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_SYLLABIFICATION;

    SyllabificationProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                             const char* name);

    void run(TokenList& list) override;

private:
    void divideGroup(TokenList& list, const TokenPtr<AccentGroupStartToken>& start,
                     const TokenPtr<AccentGroupEndToken>& end) const;
};

using SyllabificationProcessorRunTime = ProcessorRunTimeOf<SyllabificationProcessor>;

} }
