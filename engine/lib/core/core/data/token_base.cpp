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
struct ReleaseQueue
{
    ReleaseQueue() { pending.reserve(64); }

    bool draining = false;
    std::vector<TokenBase*> pending;
};

thread_local ReleaseQueue t_releases;

}

void intrusive_ptr_release(TokenBase* token)
{
    TTS_ASSERT(token->m_refCount > 0);
    if (--token->m_refCount != 0)
        return;
    ReleaseQueue& queue = t_releases;
    if (queue.draining)
    {
        queue.pending.push_back(token);
        return;
    }
    queue.draining = true;
    destroy(token);
    while (!queue.pending.empty())
    {
        TokenBase* next = queue.pending.back();
        queue.pending.pop_back();
        destroy(next);
    }
    queue.draining = false;
}

} }
