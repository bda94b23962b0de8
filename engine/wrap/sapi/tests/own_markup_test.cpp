/*
 * Tests the front-end's own markup: OwnMarkup wraps a tag in kOwnMarkupStart and kOwnMarkupEnd,
 * OwnMarkupLengthAt and OwnMarkupContent find and unwrap such a span in a text, TextOnly drops the
 * delimiters and keeps the tags' characters, RewriteText changes only the text between spans, and
 * AppendEscaped turns markup characters into entities.
 */
#include <sapi/own_markup.h>

#include <gtest/gtest.h>

#include <string>

using namespace sapi;

TEST(OwnMarkupTest, OnlyDelimitedMarkupIsMarkup)
{
    const std::wstring own = OwnMarkup(L"<stress pos=\"1\">");
    const std::wstring text = L"<b>" + own + L"мама" + OwnMarkup(L"</stress>");
    // "<b>" at position 0 carries no delimiters, so its length as own markup is 0.
    EXPECT_EQ(OwnMarkupLengthAt(text, 0), 0u) << "a tag of the text is text";
    // The own span starts at 3, right after the three characters of "<b>", and is as long as the
    // wrapped tag.
    ASSERT_EQ(OwnMarkupLengthAt(text, 3), own.size());
    EXPECT_EQ(OwnMarkupContent(text, 3, own.size()), L"<stress pos=\"1\">");
    // A start without an end is no markup.
    EXPECT_EQ(OwnMarkupLengthAt(std::wstring(1, kOwnMarkupStart) + L"<b>", 0), 0u);
    // Delimiters given as text never make markup.
    EXPECT_EQ(OwnMarkup(std::wstring(1, kOwnMarkupEnd) + L"<b/>"), OwnMarkup(L"<b/>"));
    // The tag's characters stay in the text; only the delimiters go.
    EXPECT_EQ(TextOnly(L"a" + own + L"b"), L"a<stress pos=\"1\">b");
}

TEST(OwnMarkupTest, RewriteTextChangesTheTextBetweenMarkupOnly)
{
    const std::wstring mark = OwnMarkup(L"<mark name=\"1\"/>");
    // Besides changing each a to A, the rewriter appends a start delimiter, so the test shows
    // RewriteText drops delimiters a rewritten piece brings in.
    const auto upper = [](std::wstring piece) {
        for (wchar_t& c : piece)
            c = c == L'a' ? L'A' : c;
        return piece + std::wstring(1, kOwnMarkupStart);
    };
    EXPECT_EQ(RewriteText(L"a" + mark + L"aa" + mark, upper), L"A" + mark + L"AA" + mark)
        << "markup kept, the rewritten text's delimiters dropped";
    // With no text between the spans the rewriter has nothing to change.
    EXPECT_EQ(RewriteText(mark, upper), mark);
    EXPECT_EQ(RewriteText(L"", upper), L"");
}

TEST(OwnMarkupTest, EscapedTextIsCharacters)
{
    std::wstring markup = L"<b>";
    AppendEscaped(markup, L"a < b && c > d");
    EXPECT_EQ(markup, L"<b>a &lt; b &amp;&amp; c &gt; d");
}
