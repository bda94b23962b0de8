/*
 * Compiles a dictionary pattern with PCRE2 and replaces its matches in a wide text: the text and
 * the format are converted to UTF-8, matched there, and the result is converted back. Each
 * ReplaceAll makes its own match context, whose callout counts steps against a budget that also
 * sets PCRE2's match and depth limits, next to a heap limit. Replacement expands the
 * ECMAScript-style format for one match from the offsets PCRE2 returns. The result is built in a
 * separate string and swapped into the text only after every match succeeded and the length checks
 * passed.
 */
#include <sapi/dictionary_pattern.h>

#include <sapi/platform/wide_string.h>

// Must be defined before pcre2.h is included; it selects the 8-bit functions, which fit the
// pcre2_real_code_8 type the header declares.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace sapi {

namespace {

// ECMAScript's meaning where PCRE2's differs: "$" at the very end only,
// "[]" and "[^]" as classes, "\uHHHH" for a code point, a back-reference
// to a group that took no part matching the empty string. Every item of the
// pattern calls out, so that the steps can be counted.
constexpr std::uint32_t kCompileOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY | PCRE2_ALLOW_EMPTY_CLASS
                                        | PCRE2_ALT_BSUX | PCRE2_MATCH_UNSET_BACKREF | PCRE2_AUTO_CALLOUT;
constexpr std::size_t kLongestErrorMessage = 256;
// A UTF-8 text is at most this many times longer than the same text in
// wide characters.
constexpr std::size_t kLongestUtf8Character = 4;

// Adapts a PCRE2 free function into a unique_ptr deleter, so the context and match data are
// released on every early return of ReplaceAll.
template <typename T, void (*free)(T*)>
struct Free
{
    void operator()(T* object) const { free(object); }
};
using MatchContext = std::unique_ptr<pcre2_match_context, Free<pcre2_match_context, pcre2_match_context_free>>;
using MatchData = std::unique_ptr<pcre2_match_data, Free<pcre2_match_data, pcre2_match_data_free>>;

// Shared with CountStep through the callout's data pointer. It is made once per ReplaceAll, so the
// budget covers every match of one text together, not each match.
struct StepCounter
{
    std::size_t budget;
    std::size_t steps = 0;
};

int CountStep(pcre2_callout_block*, void* data)
{
    StepCounter& counter = *static_cast<StepCounter*>(data);
    // A negative callout result makes pcre2_match stop and return that value. For a 10-character
    // text the budget is 100000 + 100 * 10 = 101000, so the 101001st step fails.
    return ++counter.steps > counter.budget ? PCRE2_ERROR_CALLOUT : 0;
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts only the bytes that are not 10xxxxxx, so each UTF-8 character counts once: "жx" is 3
// bytes and 2 characters.
std::size_t CharacterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

// The place after the character at `pos`.
std::size_t NextCharacter(std::string_view utf8, std::size_t pos)
{
    // Skips the lead byte and then its continuation bytes, so the next search never starts inside
    // a character. At the end of the subject this returns size + 1, which ends the loop.
    ++pos;
    while (pos < utf8.size() && IsContinuationByte(utf8[pos]))
        ++pos;
    return pos;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One match in the ECMAScript replacement format.
class Replacement
{
public:
    Replacement(std::string_view subject, const PCRE2_SIZE* groups, std::size_t groupCount)
        : m_subject(subject), m_groups(groups), m_groupCount(groupCount)
    {
    }

    void AppendTo(std::string& out, std::string_view format) const
    {
        // A "$" that is the last character is copied as it is. Otherwise AppendReference consumes
        // what follows it, and the loop's ++i steps over the "$" itself.
        for (std::size_t i = 0; i < format.size(); ++i)
        {
            if (format[i] != '$' || i + 1 == format.size())
            {
                out.push_back(format[i]);
                continue;
            }
            i += AppendReference(out, format.substr(i + 1));
        }
    }

private:
    // Appends what "$" followed by `rest` stands for; returns the number of
    // characters of `rest` used.
    std::size_t AppendReference(std::string& out, std::string_view rest) const
    {
        // rest is never empty here, because AppendTo calls this only when a character follows the
        // "$".
        switch (rest.front())
        {
        case '$':
            out.push_back('$');
            return 1;
        case '&':
            out += Group(0);
            return 1;
        case '`':
            // Both take their text from the original subject, not from the output built so far.
            out += m_subject.substr(0, m_groups[0]);
            return 1;
        case '\'':
            out += m_subject.substr(m_groups[1]);
            return 1;
        default:
            break;
        }
        if (!IsDigit(rest.front()))
        {
            // Returning 0 keeps the following character, so AppendTo copies it normally.
            out.push_back('$');
            return 0;
        }
        const std::size_t one = static_cast<std::size_t>(rest[0] - '0');
        // A two-digit group wins when it exists; otherwise one digit is used and the second stays
        // literal. With 3 groups, "$12" gives group 1 followed by "2". "$0" stays literal.
        if (rest.size() > 1 && IsDigit(rest[1]))
        {
            const std::size_t two = one * 10 + static_cast<std::size_t>(rest[1] - '0');
            if (two >= 1 && two < m_groupCount)
            {
                out += Group(two);
                return 2;
            }
        }
        if (one >= 1 && one < m_groupCount)
        {
            out += Group(one);
            return 1;
        }
        out.push_back('$');
        return 0;
    }

    std::string_view Group(std::size_t group) const
    {
        const PCRE2_SIZE begin = m_groups[2 * group];
        // A group that took no part in the match inserts nothing.
        if (begin == PCRE2_UNSET)
            return std::string_view();
        return m_subject.substr(begin, m_groups[2 * group + 1] - begin);
    }

    std::string_view m_subject;
    const PCRE2_SIZE* m_groups;
    std::size_t m_groupCount;
};

}

void DictionaryPattern::CodeDeleter::operator()(pcre2_real_code_8* code) const
{
    pcre2_code_free(code);
}

DictionaryPattern::DictionaryPattern(const std::wstring& pattern)
{
    const std::string utf8 = platform::WideToUtf8(pattern);
    int error = 0;
    PCRE2_SIZE offset = 0;
    m_code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(utf8.data()), utf8.size(), kCompileOptions, &error,
                               &offset, nullptr));
    if (!m_code)
    {
        PCRE2_UCHAR message[kLongestErrorMessage] = {};
        pcre2_get_error_message(error, message, kLongestErrorMessage);
        // offset counts UTF-8 bytes; it becomes a 1-based character position for the message.
        throw std::invalid_argument(reinterpret_cast<const char*>(message) + std::string(" at character ")
                                    + std::to_string(CharacterCount(std::string_view(utf8).substr(0, offset)) + 1));
    }
    std::uint32_t captures = 0;
    pcre2_pattern_info(m_code.get(), PCRE2_INFO_CAPTURECOUNT, &captures);
    // The capture count leaves out the whole match, which is group 0, hence the + 1.
    m_groups = captures + 1;
}

DictionaryPattern::Result DictionaryPattern::ReplaceAll(std::wstring& text, const std::wstring& format,
                                                       std::size_t longestResult) const
{
    const std::string subject = platform::WideToUtf8(text);
    const std::string utf8Format = platform::WideToUtf8(format);
    StepCounter counter{kBaseSteps + kStepsPerCharacter * text.size()};
    const MatchContext context(pcre2_match_context_create(nullptr));
    // Sized from the pattern, so the offset vector holds a pair for every group.
    const MatchData data(pcre2_match_data_create_from_pattern(m_code.get(), nullptr));
    if (!context || !data)
        return Result{Outcome::OVER_BUDGET, 0, 0};
    pcre2_set_callout(context.get(), CountStep, &counter);
    // The API takes 32-bit limits, so the step budget is clamped before it also bounds match calls
    // and depth.
    pcre2_set_match_limit(context.get(), static_cast<std::uint32_t>(std::min<std::size_t>(counter.budget, UINT32_MAX)));
    pcre2_set_depth_limit(context.get(), static_cast<std::uint32_t>(std::min<std::size_t>(counter.budget, UINT32_MAX)));
    pcre2_set_heap_limit(context.get(), kHeapLimit);

    Result result;
    std::string out;
    std::size_t copied = 0;
    // The <= lets an empty match at the end be found: "x*" on "ab" matches at 0, 1 and 2, which
    // gives 3 replacements.
    for (std::size_t pos = 0; pos <= subject.size();)
    {
        const int found = pcre2_match(m_code.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), pos,
                                      PCRE2_NO_UTF_CHECK, data.get(), context.get());
        // No match ends the loop normally. Any other negative result, such as the callout's abort
        // or a limit, returns with the text untouched.
        if (found == PCRE2_ERROR_NOMATCH)
            break;
        if (found < 0)
            return Result{Outcome::OVER_BUDGET, result.count, counter.steps};
        const PCRE2_SIZE* groups = pcre2_get_ovector_pointer(data.get());
        // Copies the unmatched text between the end of the previous match and the start of this
        // one.
        out.append(subject, copied, groups[0] - copied);
        Replacement(subject, groups, m_groups).AppendTo(out, utf8Format);
        // A wide character takes at most 4 UTF-8 bytes, so more bytes than this surely means too
        // many characters. It stops the growth early; the exact check follows the conversion.
        if (out.size() > longestResult * kLongestUtf8Character)
            return Result{Outcome::TOO_LONG, result.count, counter.steps};
        copied = groups[1];
        ++result.count;
        // After an empty match the search goes on after the next character,
        // which stays as it was.
        pos = groups[1] > groups[0] ? groups[1] : NextCharacter(subject, groups[1]);
    }
    result.steps = counter.steps;
    // With no match, the text is kept and nothing is converted.
    if (result.count == 0)
        return result;
    out.append(subject, copied, std::string::npos);
    std::wstring replaced = platform::Utf8ToWide(out);
    // The exact check, in wide characters.
    if (replaced.size() > longestResult)
        return Result{Outcome::TOO_LONG, result.count, counter.steps};
    text.swap(replaced);
    return result;
}

}
