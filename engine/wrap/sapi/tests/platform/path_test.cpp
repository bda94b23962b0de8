#include <sapi/platform/path.h>

#include <base_test/temporary_directory.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

TEST(Path, FileExistsOnlyForFiles)
{
    const tts::engine::test::TemporaryDirectory directory;
    directory.writeFile("resources.db", "");
    std::filesystem::create_directory(directory.filePath("folder.db"));
    std::filesystem::create_symlink(directory.filePath("resources.db"), directory.filePath("link.db"));
    std::filesystem::create_symlink(directory.filePath("missing.db"), directory.filePath("dangling.db"));
    const struct
    {
        std::string path;
        bool exists;
    } cases[] = {
        {directory.filePath("resources.db"), true},
        {directory.filePath("link.db"), true},
        {directory.filePath("missing.db"), false},
        {directory.filePath("dangling.db"), false},
        {directory.filePath("folder.db"), false},
        {directory.path(), false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
}
