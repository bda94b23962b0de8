/*
 * Holds replacement entries read from option lines and applies them to text. OnOption turns each
 * option into an Entry. A value starting with "=" makes the key a pattern. Otherwise a "*" at
 * either end of the key drops the word-boundary test on that side, and key and value are
 * lower-cased. Apply runs every entry over the same text and skips any entry whose result would
 * exceed a limit taken from the text's starting length. A pattern that exceeds its step budget is
 * disabled and recorded for the whole process.
 */
#include <sapi/dictionary.h>

#include <sapi/character_class.h>
#include <sapi/platform/unicode.h>
#include <sapi/platform/wide_string.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string_view>

namespace sapi {

namespace {

constexpr std::wstring_view kForbiddenCharacters = L"\r\n\t\v\a";
constexpr wchar_t kPatternMark = L'=';
constexpr wchar_t kOpenSide = L'*';

bool IsAcceptable(const std::wstring& text)
{
    // Rejects empty texts and any with a listed control character, so an entry never holds a line
    // break.
    return !text.empty() && text.find_first_of(kForbiddenCharacters) == std::wstring::npos;
}

// Removes `mark` from the front of `text`; false when it is not there.
bool RemoveFront(std::wstring& text, wchar_t mark)
{
    if (text.empty() || text.front() != mark)
        return false;
    text.erase(0, 1);
    return true;
}

bool RemoveBack(std::wstring& text, wchar_t mark)
{
    if (text.empty() || text.back() != mark)
        return false;
    text.pop_back();
    return true;
}

std::wstring LowerCase(std::wstring text)
{
    // Lower-cases character by character in place, so the length never changes.
    std::transform(text.begin(), text.end(), text.begin(), platform::ToLower);
    return text;
}

// Patterns that exceeded their budget: every dictionary of the process
// leaves them out from then on, also one made or read afresh.
class ExhaustedPatterns
{
public:
    static bool Contains(const std::wstring& pattern)
    {
        // One mutex guards the one set shared by all threads; both are function statics built on
        // first use.
        const std::lock_guard<std::mutex> lock(Mutex());
        return Patterns().count(pattern) != 0;
    }

    static void Add(const std::wstring& pattern)
    {
        const std::lock_guard<std::mutex> lock(Mutex());
        Patterns().insert(pattern);
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    static std::set<std::wstring>& Patterns()
    {
        static std::set<std::wstring> patterns;
        return patterns;
    }
};

// A word boundary is whatever separates words in the text preprocessing:
// NUL, NO-BREAK SPACE and every Unicode white space.
bool IsWordBoundary(wchar_t c)
{
    return ClassOf(c) == CC_SEPARATOR;
}

}

Dictionary::Dictionary(FileLog& log) : m_log(log)
{
}

bool Dictionary::OnOption(ConfReader& reader)
{
    std::wstring key = platform::Utf8ToWide(reader.GetOption());
    const std::wstring value = platform::Utf8ToWide(reader.GetValue());
    m_log.Write(L"opt: %s, val: %s", key, value);
    // A rejected line is dropped, but true keeps the reading going.
    if (!IsAcceptable(key) || !IsAcceptable(value))
        return true;

    Entry entry;
    entry.value = value;
    // A value of just "=" is no pattern: it becomes a plain replacement by "=".
    if (value.size() > 1 && value.front() == kPatternMark)
    {
        // The mark is removed and the rest trimmed; the key, not the value, is what gets compiled
        // as the pattern.
        entry.value = std::wstring(TrimBlanks(std::wstring_view(value).substr(1)));
        m_log.Write(L"re, opt: %s, val: %s", key, entry.value);
        // Checked before compiling, so a pattern already known to be too costly is never built
        // again.
        if (ExhaustedPatterns::Contains(key))
        {
            m_log.Write(L"%S, line %u: the pattern [%s] is left out: it exceeded its budget before",
                        reader.GetFileName(), reader.GetLineNumber(), key);
            return true;
        }
        try
        {
            // Only invalid_argument is caught and logged; any other exception passes to the
            // reader's caller.
            entry.pattern.emplace(key);
        }
        catch (const std::invalid_argument& error)
        {
            m_log.Write(L"%S, line %u: the pattern [%s] is left out: %S", reader.GetFileName(), reader.GetLineNumber(),
                        key, error.what());
            return true;
        }
    }
    else
    {
        // Example: "*ing" gives key "ing" with startsWith false and endsWith true, so it matches
        // at the end of any word.
        entry.startsWith = !RemoveFront(key, kOpenSide);
        entry.endsWith = !RemoveBack(key, kOpenSide);
        // "*" or "**" alone would leave a key that matches everywhere.
        if (key.empty())
            return true;
        // Plain entries are lower-cased but the text in Apply is not, and find is case-sensitive,
        // so they match only lower-case text.
        key = LowerCase(key);
        entry.value = LowerCase(entry.value);
    }
    m_log.Write(L"Add: %s, subst: [%s], re: %d, starts_with: %d, ends_with: %d", key, entry.value,
                entry.pattern.has_value(), entry.startsWith, entry.endsWith);
    m_entries.emplace(std::move(key), std::move(entry));
    return true;
}

void Dictionary::Clear()
{
    m_entries.clear();
}

std::size_t Dictionary::Count() const
{
    return m_entries.size();
}

std::size_t Dictionary::Apply(std::wstring& text)
{
    m_log.Write(L"Replace: [%s]", text);
    if (m_entries.empty() || text.empty())
        return 0;
    // The limit is fixed from the starting length before any entry runs and is not raised as the
    // text grows.
    const std::size_t longestResult = text.size() * kGrowthFactor + kMostAddedCharacters;
    std::size_t count = 0;
    for (auto& [key, entry] : m_entries)
    {
        if (entry.disabled)
            continue;
        // Each entry works on the text left by the entries before it.
        const std::optional<std::size_t> replaced =
            entry.pattern ? ReplacePattern(text, key, entry, longestResult) : ReplacePlain(text, key, entry, longestResult);
        // Nullopt means this entry left the text as it was.
        if (replaced)
            count += *replaced;
        else
            m_log.Write(L"The entry [%s] is skipped: the text would grow beyond %u characters", key, static_cast<unsigned>(longestResult));
    }
    return count;
}

// Left to right, each place at most once: the search goes on after the
// inserted value, which is never searched again, and a place rejected for
// its boundaries gives way to a match that starts inside it.
std::optional<std::size_t> Dictionary::ReplacePlain(std::wstring& text, const std::wstring& key, const Entry& entry,
                                                    std::size_t longestResult)
{
    // The result is built apart and swapped in only on success, so a refused entry leaves `text`
    // untouched.
    std::wstring result;
    std::size_t count = 0;
    std::size_t copied = 0;
    for (std::size_t pos = 0; pos < text.size();)
    {
        const std::size_t begin = text.find(key, pos);
        if (begin == std::wstring::npos)
            break;
        const std::size_t end = begin + key.size();
        // Example: key "cat" with both boundary tests in "concat cat". The match at 3 fails the
        // start test, so pos moves to 4 and the match at 7 is taken.
        const bool startsAtBoundary = !entry.startsWith || begin == 0 || IsWordBoundary(text[begin - 1]);
        const bool endsAtBoundary = !entry.endsWith || end == text.size() || IsWordBoundary(text[end]);
        if (!startsAtBoundary || !endsAtBoundary)
        {
            pos = begin + 1;
            continue;
        }
        result.append(text, copied, begin - copied).append(entry.value);
        // Checked after each insertion, so a runaway entry stops early instead of building a huge
        // string.
        if (result.size() > longestResult)
            return std::nullopt;
        copied = end;
        pos = end;
        ++count;
    }
    // With no match the text is left as it was, without copying the tail.
    if (count == 0)
        return 0;
    result.append(text, copied, std::wstring::npos);
    if (result.size() > longestResult)
        return std::nullopt;
    text.swap(result);
    return count;
}

std::optional<std::size_t> Dictionary::ReplacePattern(std::wstring& text, const std::wstring& key, Entry& entry,
                                                      std::size_t longestResult)
{
    // ReplaceAll gets the same limit, and its TOO_LONG is treated like a plain entry going over
    // it.
    const DictionaryPattern::Result result = entry.pattern->ReplaceAll(text, entry.value, longestResult);
    switch (result.outcome)
    {
    case DictionaryPattern::Outcome::REPLACED:
        return result.count;
    case DictionaryPattern::Outcome::TOO_LONG:
        return std::nullopt;
    case DictionaryPattern::Outcome::OVER_BUDGET:
        break;
    }
    // Disabled in this dictionary and, through the shared set, left out by every dictionary built
    // later; this call counts 0 replacements.
    entry.disabled = true;
    ExhaustedPatterns::Add(key);
    m_log.Write(L"The pattern [%s] exceeded its budget (%u steps on a text of %u characters) and is left out from now on",
                key, static_cast<unsigned>(result.steps), static_cast<unsigned>(text.size()));
    return 0;
}

}
