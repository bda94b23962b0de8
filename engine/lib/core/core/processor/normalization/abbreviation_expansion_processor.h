#pragma once

#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class AbbreviationDictionary;
class DataBranch;
class ResourceManager;

// Expands the abbreviations of the language's table among the fragments of
// the text, before numbers and words are read: the fragments of an
// abbreviation become the letter fragments of its words, in their initial
// form (5 км → 5 километр, which the number reading then declines) or, for
// a noun after a preposition, in the case the table gives (по ул. → по
// улице). Its full stops go with it and end nothing, unless the table says
// the abbreviation may close a sentence and a capitalised word, or nothing,
// follows (… и т. д. Потом). The full stop of an initial (А. С. Пушкин)
// goes too.
class AbbreviationExpansionProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_ABBREVIATION_EXPANSION;

    // Leaf "abbreviationDict": the name of the language's AbbreviationDictionary.
    AbbreviationExpansionProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                                   const char* name);

    void run(TokenList& list) override;

private:
    boost::shared_ptr<AbbreviationDictionary> m_abbreviations;
};

using AbbreviationExpansionProcessorRunTime = ProcessorRunTimeOf<AbbreviationExpansionProcessor>;

} }
