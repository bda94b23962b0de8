/*
 * Turns token list edits into diagnostics calls. Each call is gated by its own flag, so a disabled
 * flag costs only the flag test. The class keeps a copy of the settings and uses the given
 * allocator to build token descriptions.
 */
#include <aggregator/diagnostics_token_list_action_listener.h>

#include <core/data/token_base.h>

namespace tts { namespace engine {

DiagnosticsTokenListActionListener::DiagnosticsTokenListActionListener(AllocatorBase& allocator,
                                                                       const DiagnosticsSettings& diagnostics)
    : m_allocator(allocator)
    , m_diagnostics(diagnostics)
{
}

void DiagnosticsTokenListActionListener::onAddAfter(const TokenPtr<TokenBase>& after, const TokenPtr<TokenBase>& token)
{
    DiagnosticsListener* listener = m_diagnostics.listenerFor(DF_TOKEN_ADDED);
    if (!listener)
        return;
    const TokenDescriptionWithId added{token->id(), TokenDescription(m_allocator, *token)};
    // A token added first has no predecessor, and the listener then gets null. Otherwise afterId
    // points to a local that is valid only during the call.
    const std::uint64_t afterId = after ? after->id() : 0;
    listener->tokenAdded(TimeStamp::now(), after ? &afterId : nullptr, added);
}

void DiagnosticsTokenListActionListener::onRemove(const TokenPtr<TokenBase>& token)
{
    if (DiagnosticsListener* listener = m_diagnostics.listenerFor(DF_TOKEN_REMOVED))
        listener->tokenRemoved(TimeStamp::now(), token->id());
}

} }
