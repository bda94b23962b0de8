#pragma once

#include <aggregator/diagnostics_listener.h>

namespace tts { namespace engine {

// The diagnostics listener an aggregator was given and the flags that
// select its calls. Without a listener nothing is reported, whatever the
// flags say.
struct DiagnosticsSettings
{
    DiagnosticsListener* listener;
    int flags;

    // The listener when `flag` is enabled; null otherwise.
    DiagnosticsListener* listenerFor(DiagnosticsFlag flag) const { return (flags & flag) ? listener : nullptr; }
};

} }
