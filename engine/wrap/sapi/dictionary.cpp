#include <sapi/dictionary.h>

#include <sapi/character_class.h>
#include <sapi/platform/unicode.h>
#include <sapi/platform/wide_string.h>

#include <algorithm>
#include <string_view>

namespace sapi {

namespace {

constexpr std::wstring_view kForbiddenCharacters = L"\r\n\t\v\a";
constexpr wchar_t kPatternMark = L'=';
constexpr wchar_t kOpenSide = L'*';

bool IsAcceptable(const std::wstring& text)
{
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
    std::transform(text.begin(), text.end(), text.begin(), platform::ToLower);
    return text;
}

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
    if (!IsAcceptable(key) || !IsAcceptable(value))
        return true;

    Entry entry{value, std::nullopt, false, false};
    if (value.size() > 1 && value.front() == kPatternMark)
    {
        entry.value = std::wstring(TrimBlanks(std::wstring_view(value).substr(1)));
        m_log.Write(L"re, opt: %s, val: %s", key, entry.value);
        entry.pattern.emplace(key);
    }
    else
    {
        entry.startsWith = !RemoveFront(key, kOpenSide);
        entry.endsWith = !RemoveBack(key, kOpenSide);
        // "*" or "**" alone would leave a key that matches everywhere.
        if (key.empty())
            return true;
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

std::size_t Dictionary::Apply(std::wstring& text) const
{
    m_log.Write(L"Replace: [%s]", text);
    if (m_entries.empty() || text.empty())
        return 0;
    std::wstring result = text;
    std::size_t count = 0;
    for (const auto& [key, entry] : m_entries)
        count += entry.pattern ? entry.pattern->ReplaceAll(result, entry.value) : ReplacePlain(result, key, entry);
    text.swap(result);
    return count;
}

// Left to right, each place at most once: the search goes on after the
// inserted value, which is never searched again, and a place rejected for
// its boundaries gives way to a match that starts inside it.
std::size_t Dictionary::ReplacePlain(std::wstring& text, const std::wstring& key, const Entry& entry)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size();)
    {
        const std::size_t begin = text.find(key, pos);
        if (begin == std::wstring::npos)
            break;
        const std::size_t end = begin + key.size();
        const bool startsAtBoundary = !entry.startsWith || begin == 0 || IsWordBoundary(text[begin - 1]);
        const bool endsAtBoundary = !entry.endsWith || end == text.size() || IsWordBoundary(text[end]);
        if (startsAtBoundary && endsAtBoundary)
        {
            text.replace(begin, key.size(), entry.value);
            pos = begin + entry.value.size();
            ++count;
        }
        else
        {
            pos = begin + 1;
        }
    }
    return count;
}

}
