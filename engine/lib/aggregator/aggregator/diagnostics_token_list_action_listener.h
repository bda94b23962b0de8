#pragma once

#include <aggregator/diagnostics_settings.h>
#include <core/data/token_list_action_listener.h>

namespace tts { namespace engine {

class AllocatorBase;

// Reports the edits of a run's token list to the diagnostics listener:
// every insertion as tokenAdded, every removal as tokenRemoved.
class DiagnosticsTokenListActionListener : public TokenListActionListener
{
public:
    DiagnosticsTokenListActionListener(AllocatorBase& allocator, const DiagnosticsSettings& diagnostics);

    void onAddAfter(const TokenPtr<TokenBase>& after, const TokenPtr<TokenBase>& token) override;
    void onRemove(const TokenPtr<TokenBase>& token) override;

private:
    AllocatorBase& m_allocator;
    DiagnosticsSettings m_diagnostics;
};

} }
