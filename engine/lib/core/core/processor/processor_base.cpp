/*
 * Logs construction and destruction through the processor's own named log, so each stage's
 * lifetime shows under its name.
 */
#include <core/processor/processor_base.h>

namespace tts { namespace engine {

ProcessorBase::ProcessorBase(AllocatorBase& allocator, ProcessorType type, const char* name)
    : m_allocator(allocator)
    , m_log(allocator, name)
    , m_type(type)
    , m_name(name, allocator)
{
    m_log.info() << "construct";
}

ProcessorBase::~ProcessorBase()
{
    m_log.info() << "destruct";
}

} }
