#pragma once

#include <base/tts_lang.h>
#include <core/data/token/word_token.h>
#include <core/data/token_ptr.h>
#include <core/processor/normalization/unit_extraction/tools/numeral_context.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class DataBranch;
class MorphologyResource;
class ResourceManager;
class WordForm;
class WordFormsDictionary;

// Puts the words of every text unit into their inflected forms, spelled by
// the word forms dictionary ("wordFormsDict"): the case the unit's context
// requires (the noun phrase after it as the morphology resource, the
// optional "morphology", reads it, else the preposition right before it),
// the counted noun's gender, and the number and case each word's reading
// asks for. A unit word right after the number (процент, градус) agrees
// with it. Counts agree as the language ("TtsLang") counts.
class TextUnitDecliningProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_TEXT_UNIT_DECLINING;

    TextUnitDecliningProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                               const char* name);

    void run(TokenList& list) override;

private:
    // Replaces the word by its form for `target`; warns and keeps it when
    // the dictionary has none.
    void inflect(TokenList& list, const TokenPtr<WordToken>& word, const WordForm& target);

    boost::shared_ptr<WordFormsDictionary> m_wordFormsDict;
    boost::shared_ptr<MorphologyResource> m_morphology;
    NumeralContextReader m_context;
    TtsLang m_lang;
};

using TextUnitDecliningProcessorRunTime = ProcessorRunTimeOf<TextUnitDecliningProcessor>;

} }
