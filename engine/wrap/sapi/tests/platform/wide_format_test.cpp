/*
 * Tests FormatWide, a printf-style formatter for wide text in which %S takes narrow text and %s
 * wide text, and detail::ToPlatformFormat, which rewrites every string conversion to %ls for the
 * platform's wide printf and keeps flags, width, precision, %% and numeric conversions.
 */
#include <sapi/platform/wide_format.h>

#include <gtest/gtest.h>

using namespace sapi::platform;

TEST(WideFormat, StringConversionsBecomeWideTextConversions)
{
    // %s, %S, %hs, %ls and %ws all become %ls with their width and precision; "%s%%" shows a
    // percent sign right after a conversion is kept as it was.
    EXPECT_EQ(detail::ToPlatformFormat(L"%s %S %5.2hs %-3ls %ws %% %s%% %d 0x%X"),
              L"%ls %ls %5.2ls %-3ls %ls %% %ls%% %d 0x%X");
    EXPECT_EQ(detail::ToPlatformFormat(L"no conversion"), L"no conversion");
}

TEST(WideFormat, NarrowTextForCapitalSAndWideTextForSmallS)
{
    EXPECT_EQ(FormatWide(L"text frag: %s", std::wstring(L"привет")), L"text frag: привет");
    EXPECT_EQ(FormatWide(L"db_path: %S", "/путь/resources.db"), L"db_path: /путь/resources.db");
    EXPECT_EQ(FormatWide(L"(!) Err: %S, %S, line %u", std::string("conf_reader.cpp"), "ConfReader::ReadFile", 51u),
              L"(!) Err: conf_reader.cpp, ConfReader::ReadFile, line 51");
    // A text of the other kind is converted rather than misread.
    EXPECT_EQ(FormatWide(L"%s|%S", "узкий", L"широкий"), L"узкий|широкий");
    // A null text of either kind prints as "(null)".
    EXPECT_EQ(FormatWide(L"%s %S", static_cast<const wchar_t*>(nullptr), static_cast<const char*>(nullptr)),
              L"(null) (null)");
    EXPECT_EQ(FormatWide(L"[%5S][%-3s]", "ab", L"c"), L"[   ab][c  ]");
    // A UTF-8 lead byte without its continuation becomes U+FFFD.
    EXPECT_EQ(FormatWide(L"%S", "a\xD0"), L"a\uFFFD");
}

TEST(WideFormat, NumbersAndPercentSigns)
{
    // Precision 2 on %u pads with zeros: 5 gives "05" and 12 stays "12".
    EXPECT_EQ(FormatWide(L"%0.2u-%0.2u-%u", 5u, 12u, 2024u), L"05-12-2024");
    EXPECT_EQ(FormatWide(L"* speak end: 0x%X", 0x80004005u), L"* speak end: 0x80004005");
    // The float is promoted to double like any variadic argument, so 0.5f prints as 0.5.
    EXPECT_EQ(FormatWide(L"scale: %.1f, %.1f", 0.5f, 2.0), L"scale: 0.5, 2.0");
    EXPECT_EQ(FormatWide(L"left level pos: %d", -1), L"left level pos: -1");
    EXPECT_EQ(FormatWide(L"100%% %s", L"x"), L"100% x");
    EXPECT_EQ(FormatWide(L"plain"), L"plain");
}
