/*
 * Checks UTF-8 to UTF-16 conversion both ways. A four-byte sequence must become a surrogate pair,
 * the strict conversion must throw the utf8 library's exceptions on malformed input, and the
 * lenient conversions must substitute U+FFFD instead.
 */
#include <base/string/utf16.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <utf8.h>

using namespace tts::engine;

TEST(Utf16, ConvertsWithSurrogatePairsAndReportsMalformedInput)
{
    test::EngineEnvironment env;
    const String text("ж\xF0\x9F\x98\x80", env.allocator);
    EXPECT_EQ(toUtf16(text), std::u16string(u"ж\xD83D\xDE00"));
    EXPECT_EQ(fromUtf16Lenient(toUtf16(text)), std::string(text.c_str()));

    // A lead byte with no continuation byte after it, which the strict conversion reports as "Not
    // enough space".
    const String broken("a\xD0", env.allocator);
    try
    {
        toUtf16(broken);
        FAIL();
    }
    catch (const utf8::exception& e)
    {
        EXPECT_STREQ(e.what(), "Not enough space");
    }
    try
    {
        // A lone continuation byte, reported as "Invalid UTF-8".
        toUtf16(String("\x80", env.allocator));
        FAIL();
    }
    catch (const utf8::exception& e)
    {
        EXPECT_STREQ(e.what(), "Invalid UTF-8");
    }
    EXPECT_EQ(toUtf16Lenient(broken), std::u16string(u"a\xFFFD"));
    // An unpaired high surrogate becomes the UTF-8 encoding of U+FFFD.
    EXPECT_EQ(fromUtf16Lenient(std::u16string(u"x") + char16_t(0xD800)), "x\xEF\xBF\xBD");
}
