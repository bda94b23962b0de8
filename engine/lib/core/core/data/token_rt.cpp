/*
 * Keeps a fixed table of TT_COUNT slots for live run-times. Each run-time takes the first free
 * slot when it is built and clears that slot when destroyed. getRunTime finds a run-time by a
 * linear search on type.
 */
#include <core/data/token_rt.h>

#include <base/assert.h>
#include <base/enum.h>

namespace tts { namespace engine {

namespace {

TokenRunTimeBase* g_runTimes[TT_COUNT] = {};

}

TokenRunTimeBase::TokenRunTimeBase(AllocatorBase& parent, TokenType type)
    : m_allocator(enumeration::toString(type), parent)
    , m_type(type)
{
    bool isOk = false;
    for (TokenRunTimeBase*& slot : g_runTimes)
    {
        if (!slot)
        {
            slot = this;
            isOk = true;
            break;
        }
    }
    TTS_ASSERT(isOk);
}

TokenRunTimeBase::~TokenRunTimeBase()
{
    for (TokenRunTimeBase*& slot : g_runTimes)
    {
        if (slot == this)
        {
            slot = nullptr;
            return;
        }
    }
}

namespace token {

TokenRunTimeBase* getRunTime(TokenType type)
{
    TokenRunTimeBase* i = NULL;
    for (TokenRunTimeBase* slot : g_runTimes)
    {
        if (slot && slot->type() == type)
        {
            i = slot;
            break;
        }
    }
    // A type with no live run-time fails here; tokens are also destroyed through this lookup, so a
    // run-time must outlive its tokens.
    TTS_ASSERT(i != NULL);
    return i;
}

}

} }
