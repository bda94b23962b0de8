#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct pcre2_real_code_8;

namespace sapi {

// The key of a regular-expression entry of the user dictionary, compiled
// once when the entry is read. Patterns are written as ECMAScript ones and
// run by PCRE2 on UTF-8 with Unicode classes (\w, \d, \b and [[:alpha:]]
// know Cyrillic), "$" only at the text's end, "[^]" for any character and
// "\uHHHH" for a code point; the rest of the syntax users write (classes,
// groups, alternatives, counted, lazy and possessive repeats, look-around,
// back-references) means what it means in both.
//
// Matching cannot hold the voice: PCRE2's matcher keeps its backtracking
// state on the heap (no recursion that grows with the text or the pattern),
// within a heap limit, and every step it takes is counted against a budget
// that grows with the text (kBaseSteps + kStepsPerCharacter for every
// character); a pattern that exceeds it stops at once.
class DictionaryPattern
{
public:
    // Steps one replacement of a text may take: this many, plus
    // kStepsPerCharacter for every character of the text.
    static constexpr std::size_t kBaseSteps = 100000;
    static constexpr std::size_t kStepsPerCharacter = 100;
    // Heap for the matcher's backtracking state, in KiB.
    static constexpr std::size_t kHeapLimit = 16 * 1024;

    enum class Outcome
    {
        REPLACED,
        // The budget of steps or the heap limit was exceeded (or, which
        // should not happen, the matcher failed otherwise).
        OVER_BUDGET,
        // The text would have grown beyond the longest result allowed.
        TOO_LONG,
    };

    struct Result
    {
        Outcome outcome = Outcome::REPLACED;
        std::size_t count = 0;
        // The number of steps taken, for every outcome.
        std::size_t steps = 0;
    };

    // Throws std::invalid_argument with PCRE2's message and the character
    // where it stopped when the pattern does not compile.
    explicit DictionaryPattern(const std::wstring& pattern);

    // Replaces every match in `text` by `format`, in which "$n" and "$nn"
    // insert a group, "$&" the match, "$`" and "$'" what comes before and
    // after it, and "$$" a dollar sign (the ECMAScript replacement format);
    // after an empty match the search goes on at the next character. Unless
    // the result is REPLACED, `text` is unchanged.
    Result ReplaceAll(std::wstring& text, const std::wstring& format, std::size_t longestResult) const;

private:
    struct CodeDeleter
    {
        void operator()(pcre2_real_code_8* code) const;
    };

    std::unique_ptr<pcre2_real_code_8, CodeDeleter> m_code;
    // Groups of the pattern, the whole match included.
    std::size_t m_groups = 0;
};

}
