#pragma once

#include <sapi/platform/speech_records.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace veltra {

// One fragment as a host hands it to the voice: its action, its text (the
// text to speak or spell, or the bookmark's name; empty for a silence) and
// the prosody in force for it, in the speech API's units.
struct ScriptFragment
{
    sapi::platform::SPVACTIONS action = sapi::platform::SPVA_Speak;
    std::wstring text;
    sapi::platform::LONG rate = 0;
    sapi::platform::USHORT volume = 100;
    sapi::platform::LONG pitch = 0;
    sapi::platform::ULONG silenceMs = 0;
};

// A script line that cannot be read; what() is "line N: " and the reason.
class ScriptError : public std::runtime_error
{
public:
    ScriptError(unsigned line, const std::string& reason);

    unsigned line() const { return m_line; }

private:
    unsigned m_line;
};

// Reads a fragment script (UTF-8): one directive a line, its name, one
// blank (space or TAB), then its argument:
//
//   text TEXT      a fragment to speak
//   spell TEXT     a fragment to spell out
//   bookmark NAME  a bookmark
//   silence MS     MS milliseconds of silence (0 to 4294967295)
//   rate N         rate adjustment of the following fragments (an integer;
//                  the voice clamps it to -10..10)
//   pitch N        pitch adjustment, the same way
//   volume N       volume of the following fragments, 0 to 100 (100: the
//                  host's volume applies)
//
// TEXT and NAME are the rest of the line as it stands and cannot be empty;
// numbers are plain decimal integers. Blanks before the directive, blank
// lines and lines whose first other character is "#" are skipped; a CR
// before the line break is dropped. Rate, pitch and volume start at 0, 0
// and 100 and stay until changed. Throws ScriptError for the first line it
// cannot read.
std::vector<ScriptFragment> parseFragmentScript(std::string_view script);

}
