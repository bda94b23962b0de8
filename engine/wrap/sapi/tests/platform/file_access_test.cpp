/*
 * Tests FileExists and OpenFile on real files in a temporary directory. FileExists must be true
 * only for a regular file: a directory, even one named like a file, a missing path, the empty path
 * and on POSIX a dangling symlink all give false, while a symlink to a file gives true. OpenFile
 * must take UTF-8 paths with Cyrillic letters for writing and reading.
 */
#include <sapi/platform/file_access.h>

#include <base_test/temporary_directory.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace sapi::platform;

TEST(FileAccess, FileExistsOnlyForFiles)
{
    const tts::engine::test::TemporaryDirectory directory;
    directory.writeFile("resources.db", "");
    // A directory named like a database file, so a ".db" name alone cannot make FileExists true.
    std::filesystem::create_directory(directory.filePath("folder.db"));
    struct Case
    {
        std::string path;
        bool exists;
    };
    std::vector<Case> cases = {
        {directory.filePath("resources.db"), true},
        {directory.filePath("missing.db"), false},
        {directory.filePath("folder.db"), false},
        {directory.path(), false},
        {"", false},
    };
#ifndef _WIN32
    // A link to an existing file must count, so FileExists follows links to their targets.
    std::filesystem::create_symlink(directory.filePath("resources.db"), directory.filePath("link.db"));
    // This link points to a file that was never made, so it must count as missing.
    std::filesystem::create_symlink(directory.filePath("missing.db"), directory.filePath("dangling.db"));
    cases.push_back({directory.filePath("link.db"), true});
    cases.push_back({directory.filePath("dangling.db"), false});
#endif
    for (const auto& c : cases)
        EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
}

TEST(FileAccess, PathsWithCyrillicLettersOpen)
{
    const tts::engine::test::TemporaryDirectory directory;
    const std::string folder = directory.filePath("Настройки");
    // u8path makes the UTF-8 string a path on every platform, including where narrow paths are not
    // UTF-8.
    std::filesystem::create_directory(std::filesystem::u8path(folder));
    const std::string path = folder + "/файл.txt";
    std::FILE* written = OpenFile(path, "wb");
    ASSERT_NE(written, nullptr);
    std::fputs("да", written);
    std::fclose(written);

    EXPECT_TRUE(FileExists(path));
    std::FILE* read = OpenFile(path, "rb");
    ASSERT_NE(read, nullptr);
    // Zeroed so the text read stays terminated for EXPECT_STREQ; 8 bytes leaves room beyond the 4
    // expected.
    char text[8] = {};
    // The two Cyrillic letters take two UTF-8 bytes each, so 4 bytes come back.
    EXPECT_EQ(std::fread(text, 1, sizeof(text), read), 4u);
    std::fclose(read);
    EXPECT_STREQ(text, "да");
    // Opening a missing file for reading gives nullptr rather than creating it.
    EXPECT_EQ(OpenFile(folder + "/нет.txt", "rb"), nullptr);
}
