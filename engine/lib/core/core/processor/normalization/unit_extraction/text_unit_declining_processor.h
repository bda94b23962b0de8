#pragma once

#include <base/tts_lang.h>
#include <core/data/token/word_token.h>
#include <core/data/token_ptr.h>
#include <core/processor/normalization/unit_extraction/tools/numeral_context.h>
#include <core/processor/normalization/unit_extraction/tools/ordinal_reader.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

#include <vector>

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
// with it. Counts agree as the language ("TtsLang") counts. A number is read
// as an ordinal where its context makes it one (a year, a date, a written
// ending, a Roman numeral after a name), its noun in its initial form (год)
// taking the ordinal's case; a Roman numeral elsewhere is spelled.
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
    // Reads the number's words as a cardinal in `context`, and the unit word
    // after it agreeing with `count`.
    void readCardinal(TokenList& list, const std::vector<TokenPtr<WordToken>>& words, const NumeralContext& context,
                      const number_tools::Agreement& count);
    // Reads the number's words as its ordinal in `context`, with the written
    // ending when there is one, and the ordinal's noun in its case.
    void readOrdinal(TokenList& list, const std::vector<TokenPtr<WordToken>>& words, const NumeralContext& context,
                     const String& ending);
    // Reads a Roman numeral as its ordinal where the context makes it one,
    // else says its letters as written.
    void readRomanNumeral(TokenList& list, const std::vector<TokenPtr<WordToken>>& words,
                          const NumeralContext& context, const String& written);

    boost::shared_ptr<WordFormsDictionary> m_wordFormsDict;
    boost::shared_ptr<MorphologyResource> m_morphology;
    NumeralContextReader m_context;
    OrdinalReader m_ordinals;
    TtsLang m_lang;
};

using TextUnitDecliningProcessorRunTime = ProcessorRunTimeOf<TextUnitDecliningProcessor>;

} }
