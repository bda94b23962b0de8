#include <sapi/tag_scanner.h>

#include <sapi/platform/wide_string.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sapi;

namespace {

// The tags of `text` in a left-to-right pass, as the preprocessing finds them.
std::vector<std::wstring> tagsOf(const std::wstring& text)
{
    std::vector<std::wstring> tags;
    TagScanner scanner(text);
    for (std::size_t pos = 0; pos < text.size();)
    {
        const std::size_t length = scanner.TagLengthAt(pos);
        if (length == 0)
        {
            ++pos;
            continue;
        }
        tags.push_back(text.substr(pos, length));
        pos += length;
    }
    return tags;
}

}

TEST(TagScanner, FindsTagsOfTheEngineMarkup)
{
    const struct
    {
        std::wstring text;
        std::vector<std::wstring> tags;
    } cases[] = {
        {L"<b/>кот", {L"<b/>"}},
        {L"кот <b/>", {L"<b/>"}},
        {L"<stress pos=\"1\">мама</stress> мыла", {L"<stress pos=\"1\">мама</stress>"}},
        {L"<b/><i/>", {L"<b/>", L"<i/>"}},
        // The first ">" decides: a start tag is no self-closing tag because
        // one follows later.
        {L"<stress pos=\"0\">до</stress>м, 12 <br/>", {L"<stress pos=\"0\">до</stress>", L"<br/>"}},
        // The end of an outer element is a tag of its own.
        {L"<synt><ag>а б</ag></synt>", {L"<synt><ag>а б</ag>", L"</synt>"}},
        // Not tags: no letter after "<", no end, too short.
        {L"a < b > c", {}},
        {L"a<b c>d", {}},
        {L"1<2 и 3>2", {}},
        {L"<a", {}},
        {L"<", {}},
        {L"</>", {}},
        {L"</1>", {}},
        {L"<a <b", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tagsOf(c.text), c.tags) << platform::WideToUtf8(c.text);
}

// Each search resumes where the previous one stopped, so a text full of
// "<" that never closes is walked once, not once per "<".
TEST(TagScanner, TextsFullOfOpenAngleBracketsHaveNoTags)
{
    std::wstring text;
    for (int i = 0; i < 200000; ++i)
        text += L"<a";
    EXPECT_TRUE(tagsOf(text).empty());
    EXPECT_EQ(tagsOf(text + L"/>"), std::vector<std::wstring>{text + L"/>"});
}
