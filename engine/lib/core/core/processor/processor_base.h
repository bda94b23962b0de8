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

    // Set while a text too long for one run is passed through the pipeline
    // in several runs, for every run after its first: what a processor
    // gathers for the caller (positions in the text, output descriptions,
    // speech chunks) then goes on from the run before instead of starting
    // again.
    void setContinuesText(bool continues) { m_continuesText = continues; }
    bool continuesText() const { return m_continuesText; }

protected:
    AllocatorBase& allocator() const { return m_allocator; }
    const EntityLog& log() const { return m_log; }

private:
    AllocatorBase& m_allocator;
    EntityLog m_log;
    ProcessorType m_type;
    String m_name;
    bool m_continuesText = false;
};

} }
