#pragma once

#include <base/memory/stl_allocator.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tts { namespace engine {

class AllocatorBase;

using CodePoint = std::uint32_t;

// The engine's UTF-8 string: bytes with a terminating NUL, storage from an
// engine allocator, and iteration, positions, search and editing in code
// points.
//
// Malformed UTF-8. A String is expected to hold valid UTF-8, but iterators
// must stay safe on any bytes. The rule: a lead byte starts a character of
// the length it announces only when all its continuation bytes are present
// before the end of the string; otherwise the lead byte, a stray
// continuation byte or an invalid byte (F8..FF) is a character of one byte.
// Such a one-byte character, and any sequence that decodes to an overlong
// form, a surrogate or a value above U+10FFFF, dereferences to U+FFFD.
// Forward and reverse iteration step over exactly the same characters, never
// read past either end, and always make progress.
class String
{
public:
    using Storage = std::basic_string<char, std::char_traits<char>, StlAllocator<char>>;

    static constexpr CodePoint kReplacementCharacter = 0xFFFD;

    // Forward iterator over code points.
    class CharIterator
    {
    public:
        CharIterator() = default;

        CodePoint operator*() const;
        CharIterator& operator++();
        CharIterator operator++(int);
        CharIterator& operator--();
        CharIterator operator--(int);
        bool operator==(const CharIterator& other) const { return m_pos == other.m_pos && m_data == other.m_data; }
        bool operator!=(const CharIterator& other) const { return !(*this == other); }

        // Byte offset of the character in its string.
        std::size_t byteOffset() const { return m_pos; }

    private:
        friend class String;
        CharIterator(const char* data, std::size_t size, std::size_t pos) : m_data(data), m_size(size), m_pos(pos) {}

        const char* m_data = nullptr;
        std::size_t m_size = 0;
        std::size_t m_pos = 0;
    };

    // Reverse iterator over code points: charBeginRev() is the last character,
    // charEndRev() is before the first one.
    class CharReverseIterator
    {
    public:
        CharReverseIterator() = default;

        CodePoint operator*() const;
        CharReverseIterator& operator++();
        CharReverseIterator operator++(int);
        CharReverseIterator& operator--();
        CharReverseIterator operator--(int);
        bool operator==(const CharReverseIterator& other) const { return m_pos == other.m_pos && m_data == other.m_data; }
        bool operator!=(const CharReverseIterator& other) const { return !(*this == other); }

        // The forward iterator of the same character (charEnd() for charEndRev()
        // is not meaningful and gives charBegin()).
        CharIterator base() const;

    private:
        friend class String;
        static constexpr std::ptrdiff_t kBeforeBegin = -1;
        CharReverseIterator(const char* data, std::size_t size, std::ptrdiff_t pos) : m_data(data), m_size(size), m_pos(pos) {}

        const char* m_data = nullptr;
        std::size_t m_size = 0;
        std::ptrdiff_t m_pos = kBeforeBegin;
    };

    // Strings without an explicit allocator draw on the default allocator.
    String();
    explicit String(AllocatorBase& allocator);
    explicit String(const char* text);
    String(const char* text, AllocatorBase& allocator);
    String(const char* bytes, std::size_t size, AllocatorBase& allocator);
    String(const String& other);
    String(const String& other, AllocatorBase& allocator);
    String(String&& other) noexcept;
    ~String();

    // Assignment copies the text and keeps this string's allocator.
    String& operator=(const String& other);
    String& operator=(String&& other);
    String& operator=(const char* text);

    bool operator==(const String& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const String& other) const { return !(*this == other); }
    bool operator==(const char* text) const;
    bool operator!=(const char* text) const { return !(*this == text); }
    bool operator<(const String& other) const { return m_bytes < other.m_bytes; }

    const char* c_str() const { return m_bytes.c_str(); }
    std::size_t byteLength() const { return m_bytes.size(); }
    std::string_view view() const { return std::string_view(m_bytes.data(), m_bytes.size()); }
    bool isEmpty() const { return m_bytes.empty(); }
    std::size_t charCount() const;
    void clear() { m_bytes.clear(); }
    AllocatorBase& allocator() const { return m_bytes.get_allocator().engineAllocator(); }

    // Appends one code point as UTF-8. 0 appends one NUL byte; a value above
    // U+10FFFF or a surrogate throws the UTF-8 library's invalid-code-point
    // error and leaves the string unchanged.
    String& operator+=(CodePoint codePoint);
    // Integer literals and chars are code points too.
    String& operator+=(int codePoint) { return *this += static_cast<CodePoint>(codePoint); }
    String& operator+=(const char* text);
    String& operator+=(const String& other);
    String& operator+=(std::string_view bytes);

    CharIterator charBegin() const { return CharIterator(m_bytes.data(), m_bytes.size(), 0); }
    CharIterator charEnd() const { return CharIterator(m_bytes.data(), m_bytes.size(), m_bytes.size()); }
    CharReverseIterator charBeginRev() const;
    CharReverseIterator charEndRev() const;

    std::size_t iteratorPos(const CharIterator& it) const;
    std::size_t iteratorPosRev(const CharReverseIterator& it) const;
    CharIterator advanceChar(CharIterator it, long n) const;
    CharReverseIterator advanceCharRev(CharReverseIterator it, long n) const;

    CharIterator find(const String& sub) const { return find(sub, charBegin()); }
    CharIterator find(const String& sub, CharIterator from) const;
    CharIterator find(const char* sub) const { return find(sub, charBegin()); }
    CharIterator find(const char* sub, CharIterator from) const;
    CharIterator find(CodePoint codePoint) const { return find(codePoint, charBegin()); }
    CharIterator find(CodePoint codePoint, CharIterator from) const;
    CharReverseIterator findRev(const String& sub) const;
    CharReverseIterator findRev(const char* sub) const;
    CharReverseIterator findRev(CodePoint codePoint) const;

    bool startsWith(const String& prefix) const;
    bool endsWith(const String& suffix) const;
    bool startsWith(const char* prefix) const;
    bool endsWith(const char* suffix) const;
    bool startsWith(CodePoint codePoint) const;
    bool endsWith(CodePoint codePoint) const;

    void subStr(CharIterator begin, CharIterator end, String& out) const;
    void replaceChar(CharIterator it, CodePoint codePoint);
    void replace(CharIterator first, CharIterator last, const String& str);

    void toLower();
    void toUpper();
    void trim();
    // Maximal runs of non-whitespace; empty pieces are never stored.
    void split(std::vector<String>& out) const;
    // Pieces between separators, empty ones kept; "" gives one empty piece.
    void split(CodePoint separator, std::vector<String>& out) const;

    bool isAllLower() const;
    bool isAllUpper() const;
    bool isAllLetters() const;

    // The code points of the string.
    std::u32string toCodePoints() const;

private:
    Storage m_bytes;
};

// Decoding helpers shared by the iterators and the conversions.
namespace utf8chars {

// Length in bytes of the character at `pos` by the rule described on String.
std::size_t charLength(const char* data, std::size_t size, std::size_t pos);
// Start of the character that ends right before `pos` (pos > 0).
std::size_t previousCharStart(const char* data, std::size_t size, std::size_t pos);
// Code point of the character at `pos`, U+FFFD when it is malformed.
CodePoint decodeAt(const char* data, std::size_t size, std::size_t pos);

}

} }
