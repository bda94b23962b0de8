/*
 * Checks that labToSpeech::TemporaryVoiceFile copies a byte buffer into a new file in the
 * temporary folder, named with the "veltra-voice-" prefix, and deletes that file when the object
 * is destroyed. The fixture gives each test an engine environment and a scratch directory. Each
 * test points the temporary folder at a location by way of ScopedTemporaryFolder or TMPDIR before
 * making the file. Creation failure is reported through isWritten, error and an empty path rather
 * than by throwing.
 */
#include <core/processor/acoustic/tools/temporary_voice_file.h>

#include <base_test/engine_environment.h>
#include <base_test/platform.h>
#include <base_test/temporary_directory.h>
#include <core_test/scoped_environment_variable.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

using namespace tts::engine;

namespace {

std::string contentOf(const std::string& path)
{
    // u8path reads the path as UTF-8, so non-ASCII folder names open on every platform; binary
    // mode keeps CR LF and NUL bytes unchanged.
    std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class TemporaryVoiceFileTest : public ::testing::Test
{
protected:
    labToSpeech::TemporaryVoiceFile make(const std::string& bytes)
    {
        // The constructor takes raw unsigned bytes, so the string's characters are reinterpreted
        // as uint8_t without copying.
        return labToSpeech::TemporaryVoiceFile(env.allocator, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                               bytes.size());
    }

    test::EngineEnvironment env;
    test::TemporaryDirectory directory;
};

// The folder of temporary files may be named in any letters (a Windows
// account's folder is under the user's name).
TEST_F(TemporaryVoiceFileTest, HoldsACopyOfTheBytesUntilItGoes)
{
    const char raw[] = "[GLOBAL]\r\n\0\x01\xFF\n";
    // sizeof counts the literal's terminating NUL, so it is dropped, while the embedded NUL, 0x01
    // and 0xFF stay; this shows the copy is byte-exact and not cut at the first zero.
    const std::string bytes(raw, sizeof(raw) - 1);
    for (const std::string& folder : {directory.makeDirectory("Fedar"), directory.makeDirectory("Фёдар ў")})
    {
        SCOPED_TRACE(folder);
        const test::ScopedTemporaryFolder temporaryFolder(folder);
        std::string path;
        {
            const labToSpeech::TemporaryVoiceFile file = make(bytes);
            ASSERT_TRUE(file.isWritten());
            // The path is copied out while the file still exists, because the object that owns it
            // is destroyed at the closing brace.
            path = file.path().c_str();
            // rfind with position 0 only matches at the start, so a result of 0 means the path
            // begins with the chosen folder.
            EXPECT_EQ(path.rfind(folder, 0), 0u) << path;
            EXPECT_EQ(std::filesystem::u8path(path).filename().u8string().rfind("veltra-voice-", 0), 0u) << path;
            EXPECT_EQ(contentOf(path), bytes);
        }
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(path)));
        // An empty folder afterwards shows that no other file was left behind.
        EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::u8path(folder)));
    }
}

TEST_F(TemporaryVoiceFileTest, OnlyItsOwnerMayReadOrWriteIt)
{
    if (test::kWindows)
        GTEST_SKIP() << "Windows files have no modes; the account's temporary folder is private to it.";
    const test::ScopedTemporaryFolder temporaryFolder(directory.path());
    const labToSpeech::TemporaryVoiceFile file = make("voice");
    struct stat status = {};
    ASSERT_EQ(stat(file.path().c_str(), &status), 0);
    // Only the permission bits are compared; 0600 is read and write for the owner and nothing for
    // group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(TemporaryVoiceFileTest, TwoCopiesOfOneVoiceHaveFilesOfTheirOwn)
{
    const test::ScopedTemporaryFolder temporaryFolder(directory.path());
    const labToSpeech::TemporaryVoiceFile first = make("first");
    const labToSpeech::TemporaryVoiceFile second = make("second");
    // Two files made from the same fixture in the same folder must not collide on a name.
    EXPECT_NE(std::string(first.path().c_str()), second.path().c_str());
    EXPECT_EQ(contentOf(first.path().c_str()), "first");
    EXPECT_EQ(contentOf(second.path().c_str()), "second");
}

TEST_F(TemporaryVoiceFileTest, GoesToTmpWithoutTmpdir)
{
    if (test::kWindows)
        GTEST_SKIP() << "Windows has no /tmp: its temporary folder always comes from the system.";
    // TMPDIR is set to an empty value, and that still has to fall back to /tmp.
    const test::ScopedEnvironmentVariable tmpdir("TMPDIR", "");
    const labToSpeech::TemporaryVoiceFile file = make("");
    ASSERT_TRUE(file.isWritten());
    EXPECT_EQ(std::string(file.path().c_str()).rfind("/tmp/veltra-voice-", 0), 0u) << file.path().c_str();
    EXPECT_EQ(contentOf(file.path().c_str()), "");
}

TEST_F(TemporaryVoiceFileTest, TellsWhyNoFileCouldBeMade)
{
    // The folder is named but never created, so creating the file fails with ENOENT.
    const test::ScopedTemporaryFolder temporaryFolder(directory.filePath("missing"));
    const labToSpeech::TemporaryVoiceFile file = make("voice");
    EXPECT_FALSE(file.isWritten());
    EXPECT_EQ(file.error(), ENOENT);
    EXPECT_TRUE(file.path().isEmpty());
}

}
