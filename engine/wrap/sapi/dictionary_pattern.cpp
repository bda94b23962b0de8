#include <sapi/dictionary_pattern.h>

#include <sapi/platform/run_with_stack.h>
#include <sapi/platform/wide_string.h>

#include <algorithm>
#include <exception>
#include <iterator>
#include <locale>
#include <stdexcept>

namespace sapi {

namespace {

// Measured over optimisation levels, the library's compiler takes up to
// about 430 bytes of stack for every character of a deeply nested pattern,
// and its matcher about 110 bytes for every step, a character of the match
// times a character of the pattern ((a|b)+ needs up to 900 bytes for every
// character it matches). The sizes below leave a margin of two; the bounds
// keep small texts on an ordinary stack and huge ones to an address range
// the system can still reserve.
constexpr std::size_t kStackPerPatternCharacter = 1024;
constexpr std::size_t kStackPerStep = 256;
constexpr std::size_t kSmallestStack = std::size_t(8) << 20;
constexpr std::size_t kLargestStack = std::size_t(512) << 20;

std::size_t Bounded(std::size_t units, std::size_t unitSize)
{
    if (units > kLargestStack / unitSize)
        return kLargestStack;
    return std::max(units * unitSize, kSmallestStack);
}

std::size_t CompileStack(std::size_t patternLength)
{
    return Bounded(patternLength, kStackPerPatternCharacter);
}

std::size_t MatchStack(std::size_t textLength, std::size_t patternLength)
{
    const std::size_t patternSteps = patternLength + 1;
    if (textLength + 1 > kLargestStack / patternSteps)
        return kLargestStack;
    return Bounded((textLength + 1) * patternSteps, kStackPerStep);
}

}

DictionaryPattern::DictionaryPattern(const std::wstring& pattern) : m_pattern(pattern)
{
    try
    {
        platform::RunWithStack(CompileStack(m_pattern.size()), [this] {
            // ECMAScript's classes (\w, \s, \d) and ranges do not change with
            // a locale that the host process may have made global.
            m_regex.imbue(std::locale::classic());
            m_regex.assign(m_pattern, std::regex_constants::ECMAScript);
        });
    }
    catch (const std::exception& error)
    {
        m_error = error.what();
    }
}

std::size_t DictionaryPattern::ReplaceAll(std::wstring& text, const std::wstring& format) const
{
    if (m_error)
        Fail(m_error->c_str());
    std::wstring result;
    std::size_t count = 0;
    try
    {
        // What std::regex_replace does, counting the matches.
        platform::RunWithStack(MatchStack(text.size(), m_pattern.size()), [&] {
            auto rest = text.cbegin();
            for (std::wsregex_iterator match(text.cbegin(), text.cend(), m_regex), end; match != end; ++match)
            {
                result.append(rest, (*match)[0].first);
                match->format(std::back_inserter(result), format);
                rest = (*match)[0].second;
                ++count;
            }
            result.append(rest, text.cend());
        });
    }
    catch (const std::regex_error& error)
    {
        Fail(error.what());
    }
    text.swap(result);
    return count;
}

void DictionaryPattern::Fail(const char* reason) const
{
    throw std::runtime_error("User dictionary pattern [" + platform::WideToUtf8(m_pattern) + "] failed: " + reason);
}

}
