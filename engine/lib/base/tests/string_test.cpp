/*
 * Exercises the engine String as UTF-8 text walked by code point iterators. The tests cover
 * counting, appending encoded code points, bounded iterator advance, forward and reverse search,
 * prefix and suffix checks, substring and replacement, case mapping, trimming, splitting and
 * copying between allocators. Positions count code points; reverse positions count from the last
 * character, which is 0. Failed engine checks throw Exception and log their assertion text to the
 * environment's listener, while invalid code points come from the utf8 library as
 * utf8::invalid_code_point.
 */
#include <base/exception.h>
#include <base/string/string.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <utf8.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

class StringTest : public ::testing::Test
{
protected:
    test::EngineEnvironment env;

    String s(const char* text) { return String(text, env.allocator); }

    // Converts through c_str, so a piece would be cut at an embedded NUL; none of the split inputs
    // hold one.
    std::vector<std::string> pieces(const std::vector<String>& v)
    {
        std::vector<std::string> out;
        for (const String& p : v)
            out.emplace_back(p.c_str());
        return out;
    }
};

TEST_F(StringTest, CountsCodePointsNotBytes)
{
    // Four letters of two UTF-8 bytes each give 4 code points and 8 bytes.
    const String word = s("ёлка");
    EXPECT_EQ(word.charCount(), 4u);
    EXPECT_EQ(word.byteLength(), 8u);
    // The end iterator sits at position charCount, and reverse positions start at 0 from the last
    // character.
    EXPECT_EQ(word.iteratorPos(word.charEnd()), word.charCount());
    EXPECT_EQ(word.iteratorPosRev(word.charBeginRev()), 0u);
    EXPECT_EQ(*word.charBegin(), 0x0451u);
    EXPECT_EQ(*word.charBeginRev(), U'а');
}

TEST_F(StringTest, AppendEncodesEveryLengthAndNul)
{
    String text(env.allocator);
    text += U'a';
    text += 0x0436u;  // ж, two bytes
    text += 0x20ACu;  // €, three bytes
    text += 0x1F600u; // four bytes
    EXPECT_EQ(text.view(), std::string_view("a\xD0\xB6\xE2\x82\xAC\xF0\x9F\x98\x80"));
    EXPECT_EQ(text.charCount(), 4u);

    const std::size_t before = text.byteLength();
    // Appending code point 0 adds one NUL byte, so byteLength grows while c_str reads stop at it.
    text += 0;
    EXPECT_EQ(text.byteLength(), before + 1);
    EXPECT_EQ(std::string(text.c_str()).size(), before);
}

TEST_F(StringTest, AppendRejectsInvalidCodePointsAndKeepsText)
{
    String text = s("ok");
    // Each value lies outside the valid code points: one past the maximum, and the first and last
    // surrogates.
    for (CodePoint bad : {0x110000u, 0xD800u, 0xDFFFu})
    {
        try
        {
            text += bad;
            FAIL() << "accepted " << bad;
        }
        catch (const utf8::invalid_code_point& e)
        {
            EXPECT_STREQ(e.what(), "Invalid code point");
        }
        // A rejected append leaves the text exactly as it was.
        EXPECT_EQ(text, "ok");
    }
}

TEST_F(StringTest, AdvanceStopsAtBoundaries)
{
    const String word = s("дом");
    // Zero steps returns the same iterator; three steps across the three-letter word land exactly
    // on charEnd.
    EXPECT_EQ(word.advanceChar(word.charBegin(), 0), word.charBegin());
    EXPECT_EQ(word.advanceChar(word.charBegin(), 3), word.charEnd());
    EXPECT_EQ(word.advanceChar(word.charEnd(), -3), word.charBegin());
    // Stepping past either end throws, and the failed check is logged as an error.
    EXPECT_THROW(word.advanceChar(word.charEnd(), 1), Exception);
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "msg:  it != charEnd() && \"Iterator goes out of boundary.\""));
    EXPECT_THROW(word.advanceChar(word.charBegin(), -1), Exception);
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "it != charBegin() && \"Iterator goes out of boundary.\""));

    EXPECT_EQ(word.advanceCharRev(word.charBeginRev(), 3), word.charEndRev());
    EXPECT_THROW(word.advanceCharRev(word.charEndRev(), 1), Exception);
    EXPECT_THROW(word.advanceCharRev(word.charBeginRev(), -1), Exception);
    // Moving a reverse end iterator back by one lands on the first character.
    EXPECT_EQ(*word.advanceCharRev(word.charEndRev(), -1), U'д');
}

TEST_F(StringTest, IteratorPosOfForeignIteratorFails)
{
    const String a = s("абв");
    const String b = s("абв");
    try
    {
        // Both strings hold the same text, yet an iterator into b is rejected by a, so positions
        // are defined only for a string's own iterators.
        a.iteratorPos(b.charBegin());
        FAIL();
    }
    catch (const Exception& e)
    {
        EXPECT_STREQ(e.what(), "target == it");
    }
}

TEST_F(StringTest, FindsCodePointsAndSubstrings)
{
    // Characters are indexed from 0: м0 а1 м2 а3, a space at 4, м5 ы6 л7 а8, a space at 9, р10 а11
    // м12 у13.
    const String text = s("мама мыла раму");
    EXPECT_EQ(text.iteratorPos(text.find("ма")), 0u);
    // Starting the search at position 1 skips the first match and finds the one at 2.
    EXPECT_EQ(text.iteratorPos(text.find("ма", text.advanceChar(text.charBegin(), 1))), 2u);
    EXPECT_EQ(text.iteratorPos(text.find(s("раму"))), 10u);
    EXPECT_EQ(text.find("папа"), text.charEnd());
    EXPECT_EQ(text.iteratorPos(text.find(U'ы')), 6u);
    EXPECT_EQ(text.find(U'я'), text.charEnd());
    const String::CharIterator from = text.advanceChar(text.charBegin(), 3);
    // An empty needle matches at the starting iterator itself.
    EXPECT_EQ(text.find("", from), from);

    // A reverse match is reported at its last character.
    EXPECT_EQ(text.iteratorPosRev(text.findRev("ма")), 10u); // the "а" of "мама"
    EXPECT_EQ(*text.findRev("мы"), U'ы');
    // The last м is at index 12, reverse position 13 − 12 = 1.
    EXPECT_EQ(text.iteratorPosRev(text.findRev(U'м')), 1u);
    EXPECT_EQ(text.findRev("папа"), text.charEndRev());
    EXPECT_EQ(text.findRev(U'я'), text.charEndRev());
}

TEST_F(StringTest, FindsAStringWithANulByAllItsCharacters)
{
    // A NUL is one more character of a String: a search must not stop at it
    // (an empty needle would match at once, at a place the rest does not).
    const String needle("\0лнц", 7, env.allocator);
    const String without = s("солнце");
    EXPECT_EQ(without.find(needle), without.charEnd());
    EXPECT_EQ(without.findRev(needle), without.charEndRev());
    // Two two-byte letters, a NUL byte and four two-byte letters give 13 bytes; the NUL is
    // character 2, where the needle starts.
    const String text("со\0лнце", 13, env.allocator);
    EXPECT_EQ(text.iteratorPos(text.find(needle)), 2u);
    EXPECT_EQ(*text.findRev(needle), U'ц');
}

TEST_F(StringTest, StartsAndEndsWith)
{
    const String text = s("привет");
    EXPECT_TRUE(text.startsWith(s("при")));
    EXPECT_FALSE(text.startsWith(s("приветик")));
    EXPECT_TRUE(text.endsWith(s("вет")));
    EXPECT_TRUE(text.endsWith(s("")));
    EXPECT_TRUE(text.startsWith("при"));
    EXPECT_TRUE(text.endsWith("ет"));
    // A null pointer is treated as no match rather than as an empty prefix or suffix.
    EXPECT_FALSE(text.startsWith(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(text.endsWith(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(text.startsWith(CodePoint(U'п')));
    EXPECT_TRUE(text.endsWith(CodePoint(U'т')));
    // The code point forms return false on empty text, while an empty String suffix is always
    // matched.
    EXPECT_FALSE(s("").startsWith(CodePoint(U'п')));
    EXPECT_FALSE(s("").endsWith(CodePoint(U'п')));
}

TEST_F(StringTest, SubStrAndReplace)
{
    String text = s("молоко");
    String out = s("old");
    // Characters 2 and 3 of молоко are copied, and out's previous content "old" is replaced.
    text.subStr(text.advanceChar(text.charBegin(), 2), text.advanceChar(text.charBegin(), 4), out);
    EXPECT_EQ(out, "ло");
    text.subStr(text.charBegin(), text.charBegin(), out);
    EXPECT_TRUE(out.isEmpty());
    // An end that lies before the begin makes the walk reach the string's end.
    EXPECT_THROW(text.subStr(text.advanceChar(text.charBegin(), 3), text.charBegin(), out), Exception);
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "this->charEnd() != begin"));

    text.replaceChar(text.advanceChar(text.charBegin(), 5), U'а');
    EXPECT_EQ(text, "молока");
    // A two-byte Cyrillic letter is replaced by a one-byte Latin M, so replaceChar must shift the
    // bytes that follow.
    text.replaceChar(text.charBegin(), U'M');
    EXPECT_EQ(text, "Mолока");
    // Characters 1 and 2 ("ол") are replaced by "ил".
    text.replace(text.advanceChar(text.charBegin(), 1), text.advanceChar(text.charBegin(), 3), s("ил"));
    EXPECT_EQ(text, "Mилока");
    // An empty range at the end turns replace into an append.
    text.replace(text.charEnd(), text.charEnd(), s("!"));
    EXPECT_EQ(text, "Mилока!");
}

TEST_F(StringTest, CaseMappingAndClasses)
{
    // Mixes Cyrillic letters, including Ё, Ў and І, with Latin letters so both scripts are mapped
    // in each direction.
    String text = s("Ёлка ЎІ Abc");
    text.toLower();
    EXPECT_EQ(text, "ёлка ўі abc");
    text.toUpper();
    EXPECT_EQ(text, "ЁЛКА ЎІ ABC");

    EXPECT_TRUE(s("ёлка").isAllLower());
    EXPECT_TRUE(s("ЁЛКА").isAllUpper());
    EXPECT_TRUE(s("").isAllLower());
    EXPECT_TRUE(s("").isAllUpper());
    // ў is neither lower nor upper case for these tests.
    EXPECT_FALSE(s("воўк").isAllLower());
    EXPECT_FALSE(s("ВОЎК").isAllUpper());
    // ў still counts as a letter even though it fails both case checks.
    EXPECT_TRUE(s("воўк").isAllLetters());
    EXPECT_FALSE(s("дом1").isAllLetters());
}

TEST_F(StringTest, TrimAndSplit)
{
    // Spaces, tabs, carriage returns and newlines are removed from both ends; a string of only
    // these becomes empty.
    String text = s(" \t мир \r\n");
    text.trim();
    EXPECT_EQ(text, "мир");
    String blank = s(" \n ");
    blank.trim();
    EXPECT_TRUE(blank.isEmpty());

    std::vector<String> out;
    // Whitespace splitting drops empty pieces, so leading, repeated and trailing separators
    // produce nothing.
    s("  раз два\tтри\n").split(out);
    EXPECT_EQ(pieces(out), (std::vector<std::string>{"раз", "два", "три"}));
    s("  ").split(out);
    EXPECT_TRUE(out.empty());
    s("слово").split(out);
    EXPECT_EQ(pieces(out), (std::vector<std::string>{"слово"}));

    // Splitting on a code point keeps empty pieces, so "" gives one empty piece and "," gives two;
    // each call replaces out's previous content.
    s("a,,b").split(U',', out);
    EXPECT_EQ(pieces(out), (std::vector<std::string>{"a", "", "b"}));
    s("").split(U',', out);
    EXPECT_EQ(pieces(out), (std::vector<std::string>{""}));
    s("ab").split(U',', out);
    EXPECT_EQ(pieces(out), (std::vector<std::string>{"ab"}));
    s(",").split(U',', out);
    EXPECT_EQ(pieces(out), (std::vector<std::string>{"", ""}));
}

TEST_F(StringTest, CopiesUseTheirAllocatorAndCompareByBytes)
{
    HeapAllocator other;
    {
        // The text is long enough that copying it allocates from other, as allocatedSize confirms.
        const String original = s("достаточно длинный текст");
        String copy(original, other);
        EXPECT_EQ(copy, original);
        EXPECT_EQ(&copy.allocator(), &other);
        EXPECT_GT(other.allocatedSize(), 0u);
        String assigned(env.allocator);
        assigned = copy;
        // Assignment keeps the target's own allocator instead of taking the source's.
        EXPECT_EQ(&assigned.allocator(), &env.allocator);
        EXPECT_EQ(assigned, "достаточно длинный текст");
        EXPECT_NE(assigned, "достаточно длинный");
        EXPECT_FALSE(assigned == static_cast<const char*>(nullptr));
    }
    // Once the copy is destroyed, everything it took from other has been returned.
    EXPECT_EQ(other.allocatedSize(), 0u);
}

} // namespace
