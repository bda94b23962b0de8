#pragma once

#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;
class WordFormsDictionary;

// Puts the words of every text unit into their inflected forms: the case a
// preposition right before the unit governs, and the gender, number and case
// each word's reading asks for, spelled by the word forms dictionary
// ("wordFormsDict").
class TextUnitDecliningProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_TEXT_UNIT_DECLINING;

    TextUnitDecliningProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                               const char* name);

    void run(TokenList& list) override;

private:
    boost::shared_ptr<WordFormsDictionary> m_wordFormsDict;
};

using TextUnitDecliningProcessorRunTime = ProcessorRunTimeOf<TextUnitDecliningProcessor>;

} }
