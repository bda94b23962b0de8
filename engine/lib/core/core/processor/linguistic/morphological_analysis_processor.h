#pragma once

#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class DataBranch;
class MorphologyResource;
class ResourceManager;

// Gives every word that has no readings yet the readings the morphology
// resource ("morphology") knows for its spelling. Words read earlier (the
// numerals of text units) and words the resource does not know keep their
// tokens.
class MorphologicalAnalysisProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_MORPHOLOGICAL_ANALYSIS;

    MorphologicalAnalysisProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                                   const char* name);

    void run(TokenList& list) override;

private:
    boost::shared_ptr<MorphologyResource> m_morphology;
};

using MorphologicalAnalysisProcessorRunTime = ProcessorRunTimeOf<MorphologicalAnalysisProcessor>;

} }
