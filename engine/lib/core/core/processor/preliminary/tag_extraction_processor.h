#pragma once

#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

#include <cstddef>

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
    // Real markup nests a few levels. Elements deeper than this give no
    // tokens (their content is kept), so that pathological nesting cannot
    // make the bracket-pairing processors after this one quadratic in the
    // text length.
    static constexpr std::size_t kMaxMarkupDepth = 64;

    TagExtractionProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                           const char* name);

    void run(TokenList& list) override;

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

using TagExtractionProcessorRunTime = ProcessorRunTimeOf<TagExtractionProcessor>;

} }
