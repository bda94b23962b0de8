#pragma once

#include <speech-host/recording_site.h>

#include <string>
#include <vector>

namespace veltra {

// The events as text, one line each: the kind ("bookmark", or "event" and
// the event id), the audio offset, wParam as a signed number (a bookmark's
// name read as an integer) and the event's text (UTF-8), separated by TABs.
// The text comes last, so it may hold TABs itself.
std::string eventLines(const std::vector<ReceivedEvent>& events);

}
