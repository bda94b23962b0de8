#include <core/processor/acoustic/tools/temporary_voice_file.h>

#include <base_test/engine_environment.h>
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
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class TemporaryVoiceFileTest : public ::testing::Test
{
protected:
    labToSpeech::TemporaryVoiceFile make(const std::string& bytes)
    {
        return labToSpeech::TemporaryVoiceFile(env.allocator, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                               bytes.size());
    }

    test::EngineEnvironment env;
    test::TemporaryDirectory directory;
};

TEST_F(TemporaryVoiceFileTest, HoldsAPrivateCopyOfTheBytesUntilItGoes)
{
    const test::ScopedEnvironmentVariable tmpdir("TMPDIR", directory.path());
    const char raw[] = "[GLOBAL]\r\n\0\x01\xFF\n";
    const std::string bytes(raw, sizeof(raw) - 1);
    std::string path;
    {
        const labToSpeech::TemporaryVoiceFile file = make(bytes);
        ASSERT_TRUE(file.isWritten());
        path = file.path().c_str();
        EXPECT_EQ(path.rfind(directory.path(), 0), 0u) << path;
        EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("veltra-voice-", 0), 0u) << path;
        EXPECT_EQ(contentOf(path), bytes);
        struct stat status = {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
}

TEST_F(TemporaryVoiceFileTest, GoesToTmpWithoutTmpdir)
{
    const test::ScopedEnvironmentVariable tmpdir("TMPDIR", "");
    const labToSpeech::TemporaryVoiceFile file = make("");
    ASSERT_TRUE(file.isWritten());
    EXPECT_EQ(std::string(file.path().c_str()).rfind("/tmp/veltra-voice-", 0), 0u) << file.path().c_str();
    EXPECT_EQ(contentOf(file.path().c_str()), "");
}

TEST_F(TemporaryVoiceFileTest, TellsWhyNoFileCouldBeMade)
{
    const test::ScopedEnvironmentVariable tmpdir("TMPDIR", directory.filePath("missing"));
    const labToSpeech::TemporaryVoiceFile file = make("voice");
    EXPECT_FALSE(file.isWritten());
    EXPECT_EQ(file.error(), ENOENT);
    EXPECT_TRUE(file.path().isEmpty());
}

}
