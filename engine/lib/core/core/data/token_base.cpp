#include <core/data/token_base.h>

#include <base/assert.h>
#include <core/data/token_id.h>
#include <core/data/token_rt.h>

#include <vector>

namespace tts { namespace engine {

TokenBase::TokenBase(TokenType type) : m_type(type), m_id(token::generateId()) {}

TokenBase::~TokenBase() = default;

void intrusive_ptr_add_ref(TokenBase* token)
{
    ++token->m_refCount;
}

namespace {

void destroy(TokenBase* token)
{
    token::getRunTime(token->type())->allocator().makeDelete(token);
}

// Destroying a token drops its links, which may free its neighbour, whose
// destruction frees the next one, and so on: released that way, a chain of
// tokens would nest as deep as it is long and a long sentence would
// overflow the stack. The outermost release therefore collects the tokens
// freed meanwhile and destroys them one after another.
// The collection lives on the outermost release's stack and the thread keeps
// only a plain pointer to it: a thread-local object with a destructor broke
// the heap at thread exit under MinGW's Windows threads (seen as a crash of
// the two-thread engine-object test under Wine).
thread_local std::vector<TokenBase*>* t_pending = nullptr;

}

void intrusive_ptr_release(TokenBase* token)
{
    TTS_ASSERT(token->m_refCount > 0);
    if (--token->m_refCount != 0)
        return;
    if (t_pending)
    {
        t_pending->push_back(token);
        return;
    }
    std::vector<TokenBase*> pending;
    t_pending = &pending;
    destroy(token);
    while (!pending.empty())
    {
        TokenBase* next = pending.back();
        pending.pop_back();
        destroy(next);
    }
    t_pending = nullptr;
}

} }
