#pragma once

#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// Turns the markup inside every text token into markup tokens: each text
// token is read as an XML fragment and replaced by the tag tokens of its
// elements and text tokens holding the plain text between them, in document
// order. Text that is not well-formed markup is dropped with a warning.
class TagExtractionProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_TAG_EXTRACTION;

    TagExtractionProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                           const char* name);

    void run(TokenList& list) override;

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

using TagExtractionProcessorRunTime = ProcessorRunTimeOf<TagExtractionProcessor>;

} }
