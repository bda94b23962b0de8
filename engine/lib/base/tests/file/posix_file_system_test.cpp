/*
 * Tests PosixFileSystem, which serves files under a root folder through Handles. open returns a
 * handle; read, write, seek and tell act on it until close releases it. The fixture writes
 * "digits.txt" holding "0123456789" into a temporary directory and roots a file system there. Its
 * readAt helper reads count items of size bytes each and keeps only the whole items read. The
 * tests cover path joining, existence checks, positioning, independent open files, non-ASCII
 * names, and the logged errors and assertion failures for missing files, bad handles and bad
 * seeks.
 */
#include <base/file/posix_file_system.h>
#include <base_test/engine_environment.h>
#include <base_test/failure_text.h>
#include <base_test/platform.h>
#include <base_test/temporary_directory.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

class PosixFileSystemTest : public ::testing::Test
{
protected:
    // Ten one-byte digits, so each byte offset equals the digit stored there.
    PosixFileSystemTest() { directory.writeFile("digits.txt", "0123456789"); }

    // The buffer is sized for every requested item and then cut to items * size. Reading 10 items
    // of 2 bytes at offset 5 returns 2 items, so "5678" is kept.
    std::string readAt(Handle file, std::size_t size, std::size_t count, std::size_t& items)
    {
        std::string buffer(size * count, '\0');
        items = fileSystem.read(file, buffer.data(), size, count);
        buffer.resize(items * size);
        return buffer;
    }

    test::EngineEnvironment env;
    test::TemporaryDirectory directory;
    PosixFileSystem fileSystem{env.allocator, String(directory.path().c_str(), env.allocator)};
};

TEST_F(PosixFileSystemTest, FullPathIsRootAndPathGlued)
{
    String out(env.allocator);
    fileSystem.getFullFilePath(out, "digits.txt");
    EXPECT_EQ(std::string(out.c_str()), directory.filePath("digits.txt"));

    // getFullFilePath puts nothing between root and name, so a root must end with its own
    // separator.
    PosixFileSystem withoutSeparator(env.allocator, String("/data/dictionaries", env.allocator));
    withoutSeparator.getFullFilePath(out, "words.txt");
    EXPECT_EQ(out, "/data/dictionarieswords.txt");
    // A null name is rejected by an assertion.
    EXPECT_EQ(test::failureText([&] { withoutSeparator.getFullFilePath(out, nullptr); }), "uri != NULL");
}

TEST_F(PosixFileSystemTest, ExistsOnlyForReadableFiles)
{
    EXPECT_TRUE(fileSystem.exists("digits.txt"));
    EXPECT_FALSE(fileSystem.exists("missing.txt"));
}

TEST_F(PosixFileSystemTest, ReadsSeeksAndTells)
{
    const Handle file = fileSystem.open("digits.txt");
    EXPECT_NE(file, 0u);
    std::size_t items = 0;
    EXPECT_EQ(readAt(file, 1, 4, items), "0123");
    EXPECT_EQ(items, 4u);
    EXPECT_EQ(fileSystem.tell(file), 4);

    fileSystem.seek(file, 2, SO_CURRENT);
    EXPECT_EQ(fileSystem.tell(file), 6);
    // Three bytes back from the end of the 10 bytes is offset 7, hence "7".
    fileSystem.seek(file, -3, SO_END);
    EXPECT_EQ(readAt(file, 1, 1, items), "7");
    fileSystem.seek(file, 1, SO_BEGIN);
    EXPECT_EQ(readAt(file, 3, 2, items), "123456");

    // Reading past the end returns the whole items that were there.
    fileSystem.seek(file, 5, SO_BEGIN);
    EXPECT_EQ(readAt(file, 2, 10, items), "5678");
    EXPECT_EQ(items, 2u);
    // The partial third item used up the final "9", so the position is at the end and nothing is
    // left to read.
    EXPECT_EQ(readAt(file, 1, 10, items), "");
    EXPECT_EQ(items, 0u);

    // The file is open for reading only.
    EXPECT_EQ(fileSystem.write(file, "x", 1, 1), 0u);
    fileSystem.close(file);
}

// Paths are UTF-8 whatever their letters (Windows reads char paths in the
// ANSI code page unless they go through its UTF-16 functions).
TEST_F(PosixFileSystemTest, RootsAndNamesMayHaveAnyLetters)
{
    const std::string root = directory.makeDirectory("Слоўнікі");
    directory.writeFile("Слоўнікі/словы ё.txt", "мама");
    PosixFileSystem cyrillic(env.allocator, String(root.c_str(), env.allocator));
    EXPECT_TRUE(cyrillic.exists("словы ё.txt"));
    EXPECT_FALSE(cyrillic.exists("словы е.txt"));
    const Handle file = cyrillic.open("словы ё.txt");
    // "мама" is four two-byte letters in UTF-8, so the read fills these 8 bytes exactly.
    std::string text(8, '\0');
    EXPECT_EQ(cyrillic.read(file, text.data(), 1, text.size()), text.size());
    EXPECT_EQ(text, "мама");
    cyrillic.close(file);
}

TEST_F(PosixFileSystemTest, OpenFilesAreIndependent)
{
    const Handle first = fileSystem.open("digits.txt");
    const Handle second = fileSystem.open("digits.txt");
    std::size_t items = 0;
    // Moving first to offset 8 leaves second at offset 0. After first is closed, second carries on
    // from offset 2.
    fileSystem.seek(first, 8, SO_BEGIN);
    EXPECT_EQ(readAt(second, 1, 2, items), "01");
    fileSystem.close(first);
    EXPECT_EQ(readAt(second, 1, 2, items), "23");
    fileSystem.close(second);
}

TEST_F(PosixFileSystemTest, MissingFileIsLoggedAndFails)
{
    EXPECT_EQ(test::failureText([&] { fileSystem.open("missing.txt"); }), "false && \"File open error.\"");
    // The open error is the first message logged, and it names the full path.
    const test::LoggedMessage& message = env.listener.messages.front();
    EXPECT_EQ(message.severity, SEVERITY_ERROR);
    EXPECT_EQ(message.entity, "Base");
    EXPECT_EQ(message.text, "Can't open file: " + directory.filePath("missing.txt"));
}

TEST_F(PosixFileSystemTest, ClosedAndUnknownHandlesFail)
{
    const Handle file = fileSystem.open("digits.txt");
    fileSystem.close(file);
    char buffer[4];
    // close checks the handle with a differently worded assertion; both checks reject 0 and a
    // closed handle.
    const std::string handleCheck = "file != 0 && m_handleManager.has(file)";
    EXPECT_EQ(test::failureText([&] { fileSystem.close(file); }), "file && m_handleManager.has(file)");
    EXPECT_EQ(test::failureText([&] { fileSystem.close(0); }), "file && m_handleManager.has(file)");
    EXPECT_EQ(test::failureText([&] { fileSystem.read(file, buffer, 1, 1); }), handleCheck);
    EXPECT_EQ(test::failureText([&] { fileSystem.read(0, buffer, 1, 1); }), handleCheck);
    EXPECT_EQ(test::failureText([&] { fileSystem.write(file, buffer, 1, 1); }), handleCheck);
    EXPECT_EQ(test::failureText([&] { fileSystem.tell(file); }), handleCheck);
    EXPECT_EQ(test::failureText([&] { fileSystem.seek(file, 0, SO_BEGIN); }), handleCheck);
}

TEST_F(PosixFileSystemTest, BadSeeksFail)
{
    const Handle file = fileSystem.open("digits.txt");
    // 0 is the one value outside 1..3 that the enumeration can hold: forming
    // any other (4, say) is already undefined behaviour.
    EXPECT_EQ(test::failureText([&] { fileSystem.seek(file, 0, static_cast<SeekOrigin>(0)); }), "false");
    // Seeking before the start makes the underlying seek return nonzero.
    EXPECT_EQ(test::failureText([&] { fileSystem.seek(file, -1, SO_BEGIN); }), "ret == 0");
    fileSystem.close(file);
}

TEST_F(PosixFileSystemTest, ShortReadBeforeTheEndFails)
{
    if (test::kWindows)
        GTEST_SKIP() << "Windows opens no directory as a stream.";
    // A directory opens as a stream on POSIX, but reading it is an error
    // rather than the end of a file.
    const Handle directoryStream = fileSystem.open("");
    char buffer[4];
    // A short read asserts end of file, and a directory stream that failed to read is not at end
    // of file.
    EXPECT_EQ(test::failureText([&] { fileSystem.read(directoryStream, buffer, 1, 4); }), "feof(f.file)");
    fileSystem.close(directoryStream);
}

}
