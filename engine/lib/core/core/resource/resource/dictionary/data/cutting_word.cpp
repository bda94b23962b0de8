/*
 * Parses dictionary word patterns that carry "*" at their ends. Each becomes a kind, a bare value
 * and its length in code points. Matching a word can also report the code-point range of the value
 * inside it. replaceRange rewrites such a range, which is how matched letters are swapped for
 * other text.
 */
#include <core/resource/resource/dictionary/data/cutting_word.h>

#include <base/assert.h>
#include <base/log/log.h>

namespace tts { namespace engine { namespace dictionary {

namespace {

// Whether a wildcard stands anywhere but at the first or the last letter.
bool hasInnerWildcard(const String& text, std::size_t count)
{
    // i counts code points, not bytes, and count is the total. So i + 1 == count marks the last
    // letter, where a wildcard is allowed.
    std::size_t i = 0;
    for (String::CharIterator it = text.charBegin(); it != text.charEnd(); ++it, ++i)
        if (*it == kWildcard && i != 0 && i + 1 != count)
            return true;
    return false;
}

}

void replaceRange(String& word, const MatchRange& range, const String& replacement)
{
    // The range is in code points; advanceChar turns it into iterators so letters of several bytes
    // are replaced whole.
    const String::CharIterator first = word.advanceChar(word.charBegin(), static_cast<long>(range.begin));
    word.replace(first, word.advanceChar(first, static_cast<long>(range.end - range.begin)), replacement);
}

CuttingWord::CuttingWord(AllocatorBase& allocator)
    : m_value(allocator)
{
}

void CuttingWord::extractWord(const EntityLog& log, const String& text)
{
    // "**" passes the inner-wildcard test, because both stars are at an end. It would then be read
    // as leading and trailing with an empty value, the same as "*", so it is rejected here.
    if (text == "**")
    {
        log.error() << "Wrong file format. Word can't be '**': '" << text << "'.";
        TTS_ASSERT(false && "Wrong file format. Word can't be '**'.");
    }
    const std::size_t count = text.charCount();
    if (hasInnerWildcard(text, count))
    {
        log.error() << "Wildcards can be only at the beginning and on the end of word: '" << text << "'.";
        TTS_ASSERT(false && "Wildcards can be only at the beginning and on the end of word.");
    }

    const bool isLeading = text.startsWith(kWildcard);
    // count > 1 keeps "*" alone from counting as both leading and trailing. It becomes the
    // contains kind with an empty value and length 1 - 1 = 0.
    const bool isTrailing = count > 1 && text.endsWith(kWildcard);
    // Examples: "дом*" is a prefix, "*дом" a suffix, and "*дом*" a contains pattern of length 5 -
    // 2 = 3; plain "дом" is whole.
    if (count == 0)
        m_kind = MK_UNDEFINED;
    else if (isLeading && (isTrailing || count == 1))
        m_kind = MK_CONTAINS;
    else if (isLeading)
        m_kind = MK_SUFFIX;
    else if (isTrailing)
        m_kind = MK_PREFIX;
    else
        m_kind = MK_WHOLE;

    // Strips the wildcards from the value: one code point from the start if leading, one from the
    // end if trailing.
    text.subStr(text.advanceChar(text.charBegin(), isLeading ? 1 : 0), text.advanceChar(text.charEnd(), isTrailing ? -1 : 0), m_value);
    m_length = count - (isLeading ? 1 : 0) - (isTrailing ? 1 : 0);
}

bool CuttingWord::match(const String& word) const
{
    MatchRange range;
    return match(word, range);
}

bool CuttingWord::match(const String& word, MatchRange& range) const
{
    switch (m_kind)
    {
    case MK_UNDEFINED:
    case MK_WHOLE:
        if (word != m_value)
            return false;
        // The word equals the value, so the range covers it all. An undefined pattern gives {0, 0}
        // and only for the empty word.
        range = {0, m_length};
        return true;
    case MK_PREFIX:
        if (!word.startsWith(m_value))
            return false;
        range = {0, m_length};
        return true;
    case MK_SUFFIX:
    {
        if (!word.endsWith(m_value))
            return false;
        const std::size_t count = word.charCount();
        // Example: "котенок" (7 code points) with suffix "енок" (length 4) gives [3, 7).
        range = {count - m_length, count};
        return true;
    }
    case MK_CONTAINS:
    {
        // "*" alone stands for the whole word.
        if (m_value.isEmpty())
        {
            range = {0, word.charCount()};
            return true;
        }
        // Only the first occurrence is reported; later ones are never used for the range.
        const String::CharIterator it = word.find(m_value);
        if (it == word.charEnd())
            return false;
        const std::size_t begin = word.iteratorPos(it);
        range = {begin, begin + m_length};
        return true;
    }
    }
    // Reached only for a kind value outside the enum.
    return false;
}

} } }
