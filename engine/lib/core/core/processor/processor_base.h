#pragma once

#include <base/log/log.h>
#include <base/string/string.h>
#include <core/processor/processor_type.h>

namespace tts { namespace engine {

class AllocatorBase;
class TokenList;

// A stage of the pipeline: a pass over the token list. A processor takes all
// its parameters and resources in its constructor; run only works on the list.
class ProcessorBase
{
public:
    ProcessorBase(AllocatorBase& allocator, ProcessorType type, const char* name);
    virtual ~ProcessorBase();

    ProcessorBase(const ProcessorBase&) = delete;
    ProcessorBase& operator=(const ProcessorBase&) = delete;

    virtual void run(TokenList& list) = 0;

    ProcessorType type() const { return m_type; }
    const String& name() const { return m_name; }

protected:
    AllocatorBase& allocator() const { return m_allocator; }
    const EntityLog& log() const { return m_log; }

private:
    AllocatorBase& m_allocator;
    EntityLog m_log;
    ProcessorType m_type;
    String m_name;
};

} }
