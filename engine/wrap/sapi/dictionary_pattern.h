#pragma once

#include <cstddef>
#include <optional>
#include <regex>
#include <string>

namespace sapi {

// The key of a regular-expression entry of the user dictionary: an
// ECMAScript pattern over wide texts, case-sensitive, compiled once when
// the entry is read.
//
// The standard library's matcher recurses once or more for every character
// a match attempt consumes, and its compiler once for every nesting level
// of the pattern, so a long text or a deeply nested pattern would overflow
// the caller's stack and end the process. Both therefore run on a thread
// whose stack grows with the text and the pattern. Errors the library
// reports (std::regex_error, error_complexity and error_stack included)
// fail the call instead. What remains is the operator's: there is no limit
// on time, so a pattern that backtracks exponentially holds up its text; a
// counted repetition such as (a?){1000} can need more stack per character
// than the pattern's length suggests; and the stack stops growing at
// 512 MiB.
class DictionaryPattern
{
public:
    // A pattern that does not compile is kept with its error, which every
    // ReplaceAll then throws.
    explicit DictionaryPattern(const std::wstring& pattern);

    // Replaces every match in `text` by `format`, in which "$n" inserts
    // group n (the ECMAScript replacement format), and returns the number
    // of matches. Throws std::runtime_error naming the pattern when it is
    // not a valid regular expression or the library gives up on the text;
    // `text` is then unchanged.
    std::size_t ReplaceAll(std::wstring& text, const std::wstring& format) const;

private:
    [[noreturn]] void Fail(const char* reason) const;

    std::wstring m_pattern;
    std::wregex m_regex;
    // Why the pattern did not compile; nothing when it did.
    std::optional<std::string> m_error;
};

}
