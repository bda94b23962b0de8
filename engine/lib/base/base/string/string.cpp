/*
 * Implements String, a UTF-8 byte buffer whose memory comes from a chosen engine allocator,
 * together with its code-point view. The utf8chars helpers decide where a character starts and
 * ends and what it decodes to. Any malformed byte counts as a one-byte character that reads as the
 * replacement character, so stepping always moves at least one byte and never goes past the
 * buffer. The forward and reverse iterators rest on those helpers. Searching, comparing, splitting
 * and case mapping walk characters through the iterators, while copying and appending work on raw
 * bytes.
 */
#include <base/string/string.h>

#include <base/assert.h>
#include <base/memory/default_allocator.h>
#include <base/string/symbol_tools.h>

#include <utf8.h>

#include <cstring>

namespace tts { namespace engine {

namespace utf8chars {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::size_t announcedLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // A lone continuation byte, or a lead of 0xF8 and above, announces 0; charLength then treats
    // it as a one-byte character.
    return 0;
}

}

std::size_t charLength(const char* data, std::size_t size, std::size_t pos)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const std::size_t length = announcedLength(bytes[pos]);
    // A sequence cut off at the end, or a lead followed by a non-continuation byte, counts as one
    // byte, and the next byte is examined on its own. For example, "\xC3A" gives length 1 at 0,
    // and then 'A'.
    if (length <= 1 || pos + length > size)
        return 1;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(bytes[pos + i]))
            return 1;
    return length;
}

std::size_t previousCharStart(const char* data, std::size_t size, std::size_t pos)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // The character before `pos` is the nearest lead byte whose whole
    // sequence ends exactly at `pos`; otherwise the byte right before it.
    for (std::size_t k = 1; k <= 4 && k <= pos; ++k)
    {
        const std::size_t start = pos - k;
        if (isContinuation(bytes[start]))
            continue;
        if (charLength(data, size, start) == k)
            return start;
        // If the nearest lead's sequence does not end at `pos`, the bytes after it are stray
        // continuation bytes, each its own character. For example, in "\xC3\xA9\xA9" the step back
        // from 3 gives 2, not 0.
        break;
    }
    // With no lead byte within four bytes, the byte right before `pos` is taken as its own
    // character.
    return pos - 1;
}

CodePoint decodeAt(const char* data, std::size_t size, std::size_t pos)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const std::size_t length = charLength(data, size, pos);
    const unsigned char lead = bytes[pos];
    if (length == 1)
        return lead < 0x80 ? lead : String::kReplacementCharacter;

    // Indexed by sequence length: the payload bits of the lead byte, and the smallest value each
    // length may encode.
    static const unsigned char payloadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
    static const CodePoint smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    CodePoint value = lead & payloadMask[length];
    for (std::size_t i = 1; i < length; ++i)
        value = (value << 6) | (bytes[pos + i] & 0x3F);
    // Overlong forms, values past U+10FFFF and surrogates decode to the replacement character. For
    // example, C0 80 decodes to 0, which is below 0x80.
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return String::kReplacementCharacter;
    return value;
}

}

// ---- iterators ---------------------------------------------------------------

CodePoint String::CharIterator::operator*() const
{
    // Dereferencing the end yields 0 instead of reading past the buffer.
    if (m_pos >= m_size)
        return 0;
    return utf8chars::decodeAt(m_data, m_size, m_pos);
}

String::CharIterator& String::CharIterator::operator++()
{
    // At the end the iterator stays where it is.
    if (m_pos < m_size)
        m_pos += utf8chars::charLength(m_data, m_size, m_pos);
    return *this;
}

String::CharIterator String::CharIterator::operator++(int)
{
    CharIterator old = *this;
    ++*this;
    return old;
}

String::CharIterator& String::CharIterator::operator--()
{
    // At the first character the position stays 0.
    if (m_pos > 0)
        m_pos = utf8chars::previousCharStart(m_data, m_size, m_pos);
    return *this;
}

String::CharIterator String::CharIterator::operator--(int)
{
    CharIterator old = *this;
    --*this;
    return old;
}

CodePoint String::CharReverseIterator::operator*() const
{
    if (m_pos < 0)
        return 0;
    return utf8chars::decodeAt(m_data, m_size, static_cast<std::size_t>(m_pos));
}

String::CharReverseIterator& String::CharReverseIterator::operator++()
{
    // Stepping on from the first character reaches kBeforeBegin, the reverse end.
    if (m_pos > 0)
        m_pos = static_cast<std::ptrdiff_t>(utf8chars::previousCharStart(m_data, m_size, static_cast<std::size_t>(m_pos)));
    else
        m_pos = kBeforeBegin;
    return *this;
}

String::CharReverseIterator String::CharReverseIterator::operator++(int)
{
    CharReverseIterator old = *this;
    ++*this;
    return old;
}

String::CharReverseIterator& String::CharReverseIterator::operator--()
{
    // Stepping back from the reverse end lands on the first character, if there is one.
    if (m_pos == kBeforeBegin)
    {
        if (m_size > 0)
            m_pos = 0;
        return *this;
    }
    const std::size_t next = static_cast<std::size_t>(m_pos) + utf8chars::charLength(m_data, m_size, static_cast<std::size_t>(m_pos));
    // From the last character the position does not move, so stepping back from the reverse
    // beginning has no effect.
    if (next < m_size)
        m_pos = static_cast<std::ptrdiff_t>(next);
    return *this;
}

String::CharReverseIterator String::CharReverseIterator::operator--(int)
{
    CharReverseIterator old = *this;
    --*this;
    return old;
}

String::CharIterator String::CharReverseIterator::base() const
{
    // base() names the same character, not the one after it as with std::reverse_iterator. The
    // reverse end maps to the forward beginning. findBytesRev relies on this to read a character's
    // start offset.
    return CharIterator(m_data, m_size, m_pos < 0 ? 0 : static_cast<std::size_t>(m_pos));
}

String::CharReverseIterator String::charBeginRev() const
{
    if (m_bytes.empty())
        return charEndRev();
    // Stepping back from the size finds where the last character starts, including when the tail
    // is malformed.
    const std::size_t last = utf8chars::previousCharStart(m_bytes.data(), m_bytes.size(), m_bytes.size());
    return CharReverseIterator(m_bytes.data(), m_bytes.size(), static_cast<std::ptrdiff_t>(last));
}

String::CharReverseIterator String::charEndRev() const
{
    return CharReverseIterator(m_bytes.data(), m_bytes.size(), CharReverseIterator::kBeforeBegin);
}

// ---- construction ------------------------------------------------------------

String::String() : String(DefaultAllocator::instance()) {}

// Every other constructor reaches an allocator through here or takes one directly. The forms
// without one use DefaultAllocator::instance(), which asserts that a DefaultAllocator exists.
String::String(AllocatorBase& allocator) : m_bytes(StlAllocator<char>(allocator)) {}

String::String(const char* text) : String(text, DefaultAllocator::instance()) {}

// A null pointer makes an empty string.
String::String(const char* text, AllocatorBase& allocator) : m_bytes(text ? text : "", StlAllocator<char>(allocator)) {}

// Takes exactly `size` bytes, including any NULs.
String::String(const char* bytes, std::size_t size, AllocatorBase& allocator)
    : m_bytes(bytes, size, StlAllocator<char>(allocator))
{
}

// The copy keeps the other string's allocator.
String::String(const String& other) : m_bytes(other.m_bytes) {}

String::String(const String& other, AllocatorBase& allocator) : m_bytes(other.m_bytes, StlAllocator<char>(allocator)) {}

String::String(String&& other) noexcept : m_bytes(std::move(other.m_bytes)) {}

String::~String() = default;

String& String::operator=(const String& other)
{
    // Only the bytes are copied; this string keeps its own allocator.
    if (this != &other)
        m_bytes.assign(other.m_bytes.data(), other.m_bytes.size());
    return *this;
}

String& String::operator=(String&& other)
{
    if (this != &other)
    {
        // Buffers are swapped only when both strings use the same engine allocator. Otherwise the
        // bytes are copied, so each string's memory stays with its own allocator.
        if (m_bytes.get_allocator() == other.m_bytes.get_allocator())
            m_bytes.swap(other.m_bytes);
        else
            m_bytes.assign(other.m_bytes.data(), other.m_bytes.size());
    }
    return *this;
}

String& String::operator=(const char* text)
{
    m_bytes.assign(text ? text : "");
    return *this;
}

bool String::operator==(const char* text) const
{
    // A null pointer equals no string, not even an empty one.
    if (!text)
        return false;
    return view() == std::string_view(text);
}

std::size_t String::charCount() const
{
    std::size_t count = 0;
    // Counts characters, not bytes; each malformed byte counts as one.
    for (CharIterator it = charBegin(), end = charEnd(); it != end; ++it)
        ++count;
    return count;
}

// ---- appending ---------------------------------------------------------------

String& String::operator+=(CodePoint codePoint)
{
    // Code point 0 is stored as a NUL byte here, because appending the buffer below as a C string
    // would add nothing.
    if (codePoint == 0)
    {
        m_bytes.push_back('\0');
        return *this;
    }
    // utf8::append writes at most four of these seven zeroed bytes, so the buffer stays
    // NUL-terminated for the C-string append.
    char newBuffer[7] = {0, 0, 0, 0, 0, 0, 0};
    // Throws utf8::invalid_code_point for surrogates and values past U+10FFFF.
    utf8::append(static_cast<char32_t>(codePoint), newBuffer);
    TTS_ASSERT(utf8::is_valid(&newBuffer[0], &newBuffer[sizeof(newBuffer)]));
    m_bytes.append(newBuffer);
    return *this;
}

String& String::operator+=(const char* text)
{
    // A null pointer appends nothing.
    if (text)
        m_bytes.append(text);
    return *this;
}

String& String::operator+=(const String& other)
{
    // Appends by size, so NUL bytes inside `other` are kept.
    m_bytes.append(other.m_bytes.data(), other.m_bytes.size());
    return *this;
}

String& String::operator+=(std::string_view bytes)
{
    m_bytes.append(bytes.data(), bytes.size());
    return *this;
}

// ---- positions ---------------------------------------------------------------

std::size_t String::iteratorPos(const CharIterator& it) const
{
    // Finds the character index of `it` by walking from the start, so the cost grows with the
    // position. An iterator that is not on a character start of this string reaches the end and
    // fails the assertion. The end itself gives the character count.
    std::size_t pos = 0;
    CharIterator target = charBegin();
    const CharIterator end = charEnd();
    while (target != end && target != it)
    {
        ++target;
        ++pos;
    }
    TTS_ASSERT(target == it);
    return pos;
}

std::size_t String::iteratorPosRev(const CharReverseIterator& it) const
{
    // The same walk, counting from the last character backwards.
    std::size_t pos = 0;
    CharReverseIterator target = charBeginRev();
    const CharReverseIterator end = charEndRev();
    while (target != end && target != it)
    {
        ++target;
        ++pos;
    }
    TTS_ASSERT(target == it);
    return pos;
}

String::CharIterator String::advanceChar(CharIterator it, long n) const
{
    for (; n > 0; --n)
    {
        // Every step is checked, so moving past either end fails an assertion instead of quietly
        // stopping.
        TTS_ASSERT(it != charEnd() && "Iterator goes out of boundary.");
        ++it;
    }
    for (; n < 0; ++n)
    {
        TTS_ASSERT(it != charBegin() && "Iterator goes out of boundary.");
        --it;
    }
    return it;
}

String::CharReverseIterator String::advanceCharRev(CharReverseIterator it, long n) const
{
    for (; n > 0; --n)
    {
        TTS_ASSERT(it != charEndRev());
        ++it;
    }
    for (; n < 0; ++n)
    {
        TTS_ASSERT(it != charBeginRev());
        --it;
    }
    return it;
}

// ---- search ------------------------------------------------------------------

namespace {

// Compares code points of `sub` against `text` starting at byte `pos`.
bool matchesAt(std::string_view text, std::size_t pos, std::string_view sub)
{
    // The size check runs first, so compare is never asked for more bytes than remain. An empty
    // `sub` matches anywhere, including at the end.
    return text.size() - pos >= sub.size() && text.compare(pos, sub.size(), sub) == 0;
}

// The first match of the bytes of whole characters at or after `from`.
String::CharIterator findBytes(const String& text, std::string_view needle, String::CharIterator from)
{
    // Equal code points have equal encodings, so a byte match that starts on a
    // character boundary is a code point match.
    for (String::CharIterator it = from, end = text.charEnd();; ++it)
    {
        // The end is tested too, so an empty needle is found at `from` even when `from` is the
        // end. A needle that fits nowhere reaches the end and returns it.
        if (matchesAt(text.view(), it.byteOffset(), needle))
            return it;
        if (it == end)
            return end;
    }
}

// The last match, reported at its last character.
String::CharReverseIterator findBytesRev(const String& text, std::string_view needle)
{
    // An empty needle is found at the last character, or at the reverse end of an empty string.
    if (needle.empty())
        return text.charBeginRev();
    const std::string_view bytes = text.view();
    // Walk the candidate start positions from the back.
    for (String::CharReverseIterator it = text.charBeginRev(), end = text.charEndRev(); it != end; ++it)
    {
        const std::size_t start = it.base().byteOffset();
        if (matchesAt(bytes, start, needle))
        {
            // The character in which the match ends.
            const std::size_t matchEnd = start + needle.size();
            // Walks from the back to the first character that starts before the match ends. For
            // example, in "abcd" a match of "bc" starts at byte 1 and ends at 3, and is reported
            // at 'c' (byte 2).
            String::CharReverseIterator last = text.charBeginRev();
            while (last != end && last.base().byteOffset() >= matchEnd)
                ++last;
            return last;
        }
    }
    return text.charEndRev();
}

}

String::CharIterator String::find(const String& sub, CharIterator from) const
{
    // All of its bytes: a NUL inside a String is a character like any other.
    return findBytes(*this, sub.view(), from);
}

String::CharIterator String::find(const char* sub, CharIterator from) const
{
    // A null pointer is searched as the empty string and matches at `from`.
    return findBytes(*this, sub ? sub : "", from);
}

String::CharIterator String::find(CodePoint codePoint, CharIterator from) const
{
    const CharIterator end = charEnd();
    // Compares decoded values, so searching for U+FFFD also stops at malformed bytes.
    for (CharIterator it = from; it != end; ++it)
        if (*it == codePoint)
            return it;
    return end;
}

String::CharReverseIterator String::findRev(const String& sub) const
{
    return findBytesRev(*this, sub.view());
}

String::CharReverseIterator String::findRev(const char* sub) const
{
    return findBytesRev(*this, sub ? sub : "");
}

String::CharReverseIterator String::findRev(CodePoint codePoint) const
{
    const CharReverseIterator end = charEndRev();
    for (CharReverseIterator it = charBeginRev(); it != end; ++it)
        if (*it == codePoint)
            return it;
    return end;
}

bool String::startsWith(const String& prefix) const
{
    // Compares decoded characters, so a malformed byte matches any other malformed byte or a real
    // U+FFFD.
    CharIterator a = charBegin(), aEnd = charEnd();
    CharIterator b = prefix.charBegin(), bEnd = prefix.charEnd();
    for (; b != bEnd; ++a, ++b)
        if (a == aEnd || *a != *b)
            return false;
    return true;
}

bool String::endsWith(const String& suffix) const
{
    CharReverseIterator a = charBeginRev(), aEnd = charEndRev();
    CharReverseIterator b = suffix.charBeginRev(), bEnd = suffix.charEndRev();
    for (; b != bEnd; ++a, ++b)
        if (a == aEnd || *a != *b)
            return false;
    return true;
}

bool String::startsWith(const char* prefix) const
{
    if (!prefix)
        return false;
    // The C-string forms compare raw bytes, unlike the String forms. A null pointer matches
    // nothing.
    const std::string_view p(prefix);
    return view().substr(0, p.size()) == p;
}

bool String::endsWith(const char* suffix) const
{
    if (!suffix)
        return false;
    const std::string_view s(suffix);
    // The size check keeps substr's start inside the string.
    return m_bytes.size() >= s.size() && view().substr(m_bytes.size() - s.size()) == s;
}

bool String::startsWith(CodePoint codePoint) const
{
    return !isEmpty() && *charBegin() == codePoint;
}

bool String::endsWith(CodePoint codePoint) const
{
    // The reverse beginning is the last character.
    return !isEmpty() && *charBeginRev() == codePoint;
}

// ---- editing -----------------------------------------------------------------

void String::subStr(CharIterator begin, CharIterator end, String& out) const
{
    // `out` keeps its own allocator. Characters are copied byte for byte, so malformed bytes
    // survive unchanged.
    out.clear();
    for (; begin != end; ++begin)
    {
        // `begin` must meet `end` before reaching the end of this string. An `end` that lies
        // before `begin` fails here.
        TTS_ASSERT(this->charEnd() != begin);
        out.m_bytes.append(m_bytes.data() + begin.byteOffset(), utf8chars::charLength(m_bytes.data(), m_bytes.size(), begin.byteOffset()));
    }
}

void String::replaceChar(CharIterator it, CodePoint codePoint)
{
    // The replacement is encoded through operator+=. A surrogate, or a value past U+10FFFF, throws
    // before this string changes.
    String replacement(allocator());
    replacement += codePoint;
    CharIterator next = it;
    ++next;
    replace(it, next, replacement);
}

void String::replace(CharIterator first, CharIterator last, const String& str)
{
    const std::size_t from = first.byteOffset();
    const std::size_t to = last.byteOffset();
    // The range may cover several characters, and `str` may have a different byte length than the
    // range it replaces.
    TTS_ASSERT(from <= to && to <= m_bytes.size());
    m_bytes.replace(from, to - from, str.m_bytes.data(), str.m_bytes.size());
}

namespace {

template <typename Map>
void mapCodePoints(String& s, Map map)
{
    // Built in a separate String from the same allocator and then copied back, because a mapped
    // character may take a different number of bytes. For example, a stray byte 0xA9 becomes the
    // three bytes of U+FFFD.
    String result(s.allocator());
    for (String::CharIterator it = s.charBegin(), end = s.charEnd(); it != end; ++it)
        result += map(*it);
    s = result;
}

}

void String::toLower()
{
    mapCodePoints(*this, [](CodePoint c) { return symbol::toLower(c); });
}

void String::toUpper()
{
    mapCodePoints(*this, [](CodePoint c) { return symbol::toUpper(c); });
}

void String::trim()
{
    CharIterator first = charBegin();
    const CharIterator end = charEnd();
    while (first != end && symbol::isWhitespace(*first))
        ++first;
    // An empty or all-whitespace string becomes empty.
    if (first == end)
    {
        clear();
        return;
    }
    // Whitespace characters are one byte each, so the tail can be cut by bytes.
    std::size_t last = m_bytes.size();
    while (last > first.byteOffset() && symbol::isWhitespace(static_cast<unsigned char>(m_bytes[last - 1])))
        --last;
    // Rebuilt from the kept byte range with the same allocator.
    m_bytes = Storage(m_bytes.data() + first.byteOffset(), last - first.byteOffset(), m_bytes.get_allocator());
}

void String::split(std::vector<String>& out) const
{
    out.clear();
    String piece(allocator());
    for (CharIterator it = charBegin(), end = charEnd(); it != end; ++it)
    {
        // Runs of whitespace separate pieces, and empty pieces are dropped, so "  a  b " gives "a"
        // and "b".
        if (symbol::isWhitespace(*it))
        {
            if (!piece.isEmpty())
                out.push_back(piece);
            piece.clear();
        }
        else
        {
            // Bytes are copied as found, so malformed bytes stay in the piece.
            piece.m_bytes.append(m_bytes.data() + it.byteOffset(), utf8chars::charLength(m_bytes.data(), m_bytes.size(), it.byteOffset()));
        }
    }
    if (!piece.isEmpty())
        out.push_back(piece);
}

void String::split(CodePoint separator, std::vector<String>& out) const
{
    out.clear();
    String piece(allocator());
    for (CharIterator it = charBegin(), end = charEnd(); it != end; ++it)
    {
        // With an explicit separator, empty pieces are kept: "a,,b" gives "a", "" and "b".
        if (*it == separator)
        {
            out.push_back(piece);
            piece.clear();
        }
        else
        {
            piece.m_bytes.append(m_bytes.data() + it.byteOffset(), utf8chars::charLength(m_bytes.data(), m_bytes.size(), it.byteOffset()));
        }
    }
    // The last piece is pushed even when empty. A trailing separator gives an empty last piece,
    // and an empty string gives one empty piece.
    out.push_back(piece);
}

namespace {

template <typename Test>
bool allCodePoints(const String& s, Test test)
{
    for (String::CharIterator it = s.charBegin(), end = s.charEnd(); it != end; ++it)
        if (!test(*it))
            return false;
    // True for the empty string.
    return true;
}

}

bool String::isAllLower() const
{
    return allCodePoints(*this, [](CodePoint c) { return symbol::isLower(c); });
}

bool String::isAllUpper() const
{
    return allCodePoints(*this, [](CodePoint c) { return symbol::isUpper(c); });
}

bool String::isAllLetters() const
{
    return allCodePoints(*this, [](CodePoint c) { return symbol::isLetter(c); });
}

std::u32string String::toCodePoints() const
{
    std::u32string result;
    // Malformed bytes come out as U+FFFD.
    for (CharIterator it = charBegin(), end = charEnd(); it != end; ++it)
        result.push_back(static_cast<char32_t>(*it));
    return result;
}

} }
