/*
 * Tests Utf8ToWide and WideToUtf8: text converts both ways without loss, and malformed input in
 * either direction becomes U+FFFD instead of failing.
 */
#include <sapi/platform/wide_string.h>

#include <gtest/gtest.h>

using namespace sapi::platform;

TEST(WideString, ConvertsCodePointsBothWays)
{
    const std::string utf8 = "aж\u0301ў\xF0\x9F\x98\x80";
    const std::wstring wide = L"aж\u0301ў\U0001F600";
    EXPECT_EQ(Utf8ToWide(utf8), wide);
    EXPECT_EQ(WideToUtf8(wide), utf8);
    // Empty input gives empty output in each direction.
    EXPECT_EQ(Utf8ToWide(""), L"");
    // Where wide strings are UTF-16, a supplementary character is a
    // surrogate pair, as hosts count it.
    EXPECT_EQ(Utf8ToWide("\xF0\x9F\x98\x80").size(), kWideIsUtf16 ? 2u : 1u);
    EXPECT_EQ(WideToUtf8(L""), "");
}

TEST(WideString, MalformedInputBecomesReplacementCharacters)
{
    // A two-byte lead without its continuation at the end of the text gives one U+FFFD.
    EXPECT_EQ(Utf8ToWide("a\xD0"), L"a\uFFFD");
    // A continuation byte with no lead before it gives U+FFFD, and the next character is kept.
    EXPECT_EQ(Utf8ToWide("\x80z"), L"\uFFFDz");
    // An overlong two-byte form gives a single U+FFFD for its two bytes.
    EXPECT_EQ(Utf8ToWide("\xC0\xAF"), L"\uFFFD");
    // A lone high surrogate becomes EF BF BD, the UTF-8 of U+FFFD, and the next character is kept.
    EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800)) + L"x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(WideToUtf8(L"x" + std::wstring(1, static_cast<wchar_t>(0xDE00))), "x\xEF\xBF\xBD");
    // Only a wchar_t wider than 16 bits can hold a value beyond U+10FFFF.
    if (!kWideIsUtf16)
    {
        EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
    }
}
