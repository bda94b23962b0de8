#pragma once

#include <string>
#include <string_view>

namespace tts { namespace engine {
class AbbreviationDictionary;
} }

namespace sapi {

// Keeps the abbreviations of the engine's table in `text` (not yet
// lower-cased: a capital after a full stop tells a sentence end) as they are
// written, as own markup: the engine expands them, so the front-end must
// neither spell them (км) nor name their letters (д.), nor end a sentence
// at their full stops. The full stop of an abbreviation that closes the
// sentence (… и т. д. Потом) stays outside, as text, and ends it. Only the
// digits the engine reads count as a number (5 км).
std::wstring MarkAbbreviations(std::wstring_view text, const tts::engine::AbbreviationDictionary& table);

}
