#pragma once

#include <base/memory/detail/make_new.h>
#include <base/memory/proxy_allocator.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_type.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;

// The run-time object of one processor class: its allocator (named after the
// type) and its factory. While it lives it holds the type's slot of the
// process-wide registry, so only one set of run-times can exist at a time.
class ProcessorRunTime
{
public:
    ProcessorRunTime(AllocatorBase& parent, ProcessorType type);
    virtual ~ProcessorRunTime();

    ProcessorRunTime(const ProcessorRunTime&) = delete;
    ProcessorRunTime& operator=(const ProcessorRunTime&) = delete;

    virtual boost::shared_ptr<ProcessorBase> create(ResourceManager& resources, const DataBranch& parameters,
                                                    const char* name) = 0;

    ProcessorType type() const { return m_type; }

protected:
    ProxyAllocator& allocator() { return m_allocator; }

private:
    ProxyAllocator m_allocator;
    ProcessorType m_type;
};

// The run-time of processor class T (T::kType names its type). Each
// processor header names it: using XProcessorRunTime = ProcessorRunTimeOf<XProcessor>.
template <typename T>
class ProcessorRunTimeOf : public ProcessorRunTime
{
public:
    explicit ProcessorRunTimeOf(AllocatorBase& parent) : ProcessorRunTime(parent, T::kType) {}

    boost::shared_ptr<ProcessorBase> create(ResourceManager& resources, const DataBranch& parameters,
                                            const char* name) override
    {
        return makeShared<T>(allocator(), allocator(), resources, parameters, name);
    }
};

namespace processor {

ProcessorRunTime* getRunTime(ProcessorType type);

}

} }
