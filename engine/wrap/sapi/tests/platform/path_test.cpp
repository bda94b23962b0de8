#include <sapi/platform/path.h>

#include <gtest/gtest.h>

using namespace sapi::platform;

TEST(Path, FolderOfKeepsTheLastSeparator)
{
    const struct
    {
        const wchar_t* path;
        const wchar_t* folder;
    } cases[] = {
        {L"/usr/lib/orvane/liborvane_veltra.so", L"/usr/lib/orvane/"},
        {L"/veltra", L"/"},
        {L"veltra", L""},
        {L"", L""},
        {L"/a/b/", L"/a/b/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
}

TEST(Path, WithTrailingSeparator)
{
    EXPECT_EQ(WithTrailingSeparator(L"/etc/xdg"), L"/etc/xdg/");
    EXPECT_EQ(WithTrailingSeparator(L"/etc/xdg/"), L"/etc/xdg/");
    EXPECT_EQ(WithTrailingSeparator(L""), L"");
}
