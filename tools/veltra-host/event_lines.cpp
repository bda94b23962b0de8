/*
 * Formats received events as tab-separated lines, naming the event ids found in a small table and
 * showing any other id as a number.
 */
#include "event_lines.h"

#include <sapi/platform/wide_string.h>

namespace veltra {

namespace {

using namespace sapi::platform;

struct EventKind
{
    WORD id;
    const char* name;
};

// The events a voice of this kind sends.
constexpr EventKind kEventKinds[] = {
    {SPEI_TTS_BOOKMARK, "bookmark"},
};

std::string kindOf(WORD id)
{
    for (const EventKind& kind : kEventKinds)
        if (kind.id == id)
            return kind.name;
    // An id missing from the table, such as 5, becomes "event 5".
    return "event " + std::to_string(id);
}

}

std::string eventLines(const std::vector<ReceivedEvent>& events)
{
    std::string lines;
    for (const ReceivedEvent& event : events)
        lines += kindOf(event.id) + "\t" + std::to_string(event.audioOffset) + "\t" +
                 std::to_string(static_cast<LPARAM>(event.wParam)) + "\t" + WideToUtf8(event.text) + "\n";
    return lines;
}

}
