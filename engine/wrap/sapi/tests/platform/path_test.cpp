/*
 * Tests FolderOf and WithTrailingSeparator; the expected paths are written with '/' and passed
 * through Native, so the same cases hold for this platform's separator.
 */
#include <sapi/platform/path.h>

#include <gtest/gtest.h>

#include <string>

using namespace sapi::platform;

namespace {

// `path` with each '/' written as this platform's separator.
std::wstring Native(std::wstring path)
{
    // Only '/' is replaced, so a case written with '/' holds on a platform whose separator is
    // another character.
    for (wchar_t& c : path)
        if (c == L'/')
            c = kPathSeparator;
    return path;
}

}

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
    // FolderOf keeps everything up to and including the last separator: "/veltra" gives "/", a
    // name without a separator gives "", and a path ending in a separator is kept whole.
    for (const auto& c : cases)
        EXPECT_EQ(FolderOf(Native(c.path)), Native(c.folder)) << Native(c.path);
}

TEST(Path, WithTrailingSeparator)
{
    EXPECT_EQ(WithTrailingSeparator(Native(L"/etc/xdg")), Native(L"/etc/xdg/"));
    EXPECT_EQ(WithTrailingSeparator(Native(L"/etc/xdg/")), Native(L"/etc/xdg/"));
    // The empty path gets no separator, so it never turns into the root folder.
    EXPECT_EQ(WithTrailingSeparator(L""), L"");
}
