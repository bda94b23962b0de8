#pragma once

#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Brackets the accent groups of every phrase, a run of text ended by ".",
// "?", "!" or ";" (the mark belongs to its phrase) or by the end of the text.
class PhraseDeterminationProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_PHRASE_DETERMINATION;

    PhraseDeterminationProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                                 const char* name);

    void run(TokenList& list) override;

private:
    void warnAboutWordsOutsidePhrases(TokenList& list) const;
};

using PhraseDeterminationProcessorRunTime = ProcessorRunTimeOf<PhraseDeterminationProcessor>;

} }
