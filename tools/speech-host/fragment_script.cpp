/*
 * Parses the line-based fragment script into ScriptFragments. parseFragmentScript cuts the text at
 * line feeds and hands each numbered line to readLine, which trims it, splits off the directive
 * and looks it up in kDirectives; each handler either adds a fragment carrying the current prosody
 * or changes that prosody for later lines. ScriptState carries that prosody and the output between
 * lines, and the first bad line ends the parse with ScriptError.
 */
#include <speech-host/fragment_script.h>

#include <speech-host/command_line.h>

#include <sapi/platform/wide_string.h>

#include <utf8.h>

#include <cstdint>
#include <limits>

namespace veltra {

namespace {

using namespace sapi::platform;

// The prosody the following fragments get, and where they go.
struct ScriptState
{
    // Template each new fragment is copied from; only rate, pitch and volume are changed in it.
    ScriptFragment prosody;
    std::vector<ScriptFragment>& fragments;
};

struct Line
{
    unsigned number;
    std::string_view directive;
    std::string_view argument;
};

[[noreturn]] void fail(const Line& line, const std::string& reason)
{
    throw ScriptError(line.number, reason);
}

long long integer(const Line& line, long long min, long long max)
{
    long long value = 0;
    if (!readInteger(line.argument, min, max, value))
        fail(line, std::string(line.directive) + " needs an integer from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", not '" + std::string(line.argument) + "'");
    return value;
}

void addFragment(ScriptState& state, SPVACTIONS action, std::wstring text, ULONG silenceMs = 0)
{
    // Copying the template keeps earlier settings: after "rate 5" and "volume 40", a "text hi"
    // gets rate 5 and volume 40.
    ScriptFragment fragment = state.prosody;
    fragment.action = action;
    fragment.text = std::move(text);
    fragment.silenceMs = silenceMs;
    state.fragments.push_back(std::move(fragment));
}

// A fragment whose text is the argument.
template <SPVACTIONS action>
void textFragment(const Line& line, ScriptState& state)
{
    if (line.argument.empty())
        fail(line, std::string(line.directive) + " needs a text");
    addFragment(state, action, Utf8ToWide(line.argument));
}

void silence(const Line& line, ScriptState& state)
{
    addFragment(state, SPVA_Silence, {}, static_cast<ULONG>(integer(line, 0, std::numeric_limits<ULONG>::max())));
}

void rate(const Line& line, ScriptState& state)
{
    // Any LONG is accepted; there is no range check beyond LONG's own.
    state.prosody.rate = static_cast<LONG>(integer(line, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

void pitch(const Line& line, ScriptState& state)
{
    state.prosody.pitch = static_cast<LONG>(integer(line, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

void volume(const Line& line, ScriptState& state)
{
    state.prosody.volume = static_cast<USHORT>(integer(line, 0, 100));
}

struct Directive
{
    const char* name;
    void (*apply)(const Line& line, ScriptState& state);
};

constexpr Directive kDirectives[] = {
    {"text", textFragment<SPVA_Speak>},
    {"spell", textFragment<SPVA_SpellOut>},
    {"bookmark", textFragment<SPVA_Bookmark>},
    {"silence", silence},
    {"rate", rate},
    {"pitch", pitch},
    {"volume", volume},
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Applies one line; blank lines and comments do nothing.
void readLine(unsigned number, std::string_view text, ScriptState& state)
{
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    text.remove_prefix(start);
    if (text.empty() || text.front() == '#')
        return;

    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    // Only one blank is dropped after the directive, so "text  hi" has the argument " hi"; a
    // directive alone on its line gets an empty argument.
    const Line line{number, text.substr(0, end), end < text.size() ? text.substr(end + 1) : std::string_view()};
    // The check covers the directive as well as the argument.
    if (utf8::find_invalid(text.begin(), text.end()) != text.end())
        fail(line, "not valid UTF-8");
    for (const Directive& directive : kDirectives)
        if (line.directive == directive.name)
            return directive.apply(line, state);
    fail(line, "unknown directive '" + std::string(line.directive) + "'");
}

}

ScriptError::ScriptError(unsigned line, const std::string& reason)
    : std::runtime_error("line " + std::to_string(line) + ": " + reason)
    , m_line(line)
{
}

std::vector<ScriptFragment> parseFragmentScript(std::string_view script)
{
    std::vector<ScriptFragment> fragments;
    ScriptState state{ScriptFragment(), fragments};
    // Lines count from 1, blank and comment lines included, so error numbers match the file; a
    // last line without a line feed is still read, and a final line feed adds no empty line.
    unsigned number = 0;
    while (!script.empty())
    {
        const std::size_t lineEnd = script.find('\n');
        readLine(++number, script.substr(0, lineEnd), state);
        script.remove_prefix(lineEnd == std::string_view::npos ? script.size() : lineEnd + 1);
    }
    return fragments;
}

}
