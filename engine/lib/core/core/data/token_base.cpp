#include <core/data/token_base.h>

#include <base/assert.h>
#include <core/data/token_id.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

TokenBase::TokenBase(TokenType type) : m_type(type), m_id(token::generateId()) {}

TokenBase::~TokenBase() = default;

void intrusive_ptr_add_ref(TokenBase* token)
{
    ++token->m_refCount;
}

void intrusive_ptr_release(TokenBase* token)
{
    TTS_ASSERT(token->m_refCount > 0);
    if (--token->m_refCount == 0)
        token::getRunTime(token->type())->allocator().makeDelete(token);
}

} }
