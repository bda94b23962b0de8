/*
 * Tests FileLog, a log that writes nothing until it is switched on and then writes a header line
 * before its messages, with one line per message. Each fixture test uses orvane-test.log in a
 * fresh TemporaryDirectory. It reads the file back with the test::ReadLines, ReadBytes or
 * LogMessages helpers, mostly after the log's scope has ended. The cases cover the header and
 * message format, emptying a file found at the size limit, owner-only permissions, refusing
 * whatever is planted at the path, switching off when the file cannot be opened, whole lines under
 * concurrent writes, and the default path.
 */
#include <sapi/file_log.h>

#include <sapi/platform/module_file.h>
#include <sapi/platform/user_environment.h>
#include <sapi/platform/wide_string.h>

#include <base_test/temporary_directory.h>
#include <sapi_test/log_file.h>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sapi_test/scoped_environment_variable.h>

#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

using namespace sapi;
using tts::engine::test::TemporaryDirectory;

namespace {

// Gives each test its own temporary folder; logPath names the log file inside it, and logExists
// asks whether anything at all now sits at that path.
class FileLogTest : public ::testing::Test
{
protected:
    std::string logPath() const { return directory.filePath("orvane-test.log"); }

    bool logExists() const
    {
        // symlink_status does not follow links, so a dangling symbolic link left at the path still
        // counts as existing, where exists() would report false.
        return std::filesystem::symlink_status(logPath()).type() != std::filesystem::file_type::not_found;
    }

    TemporaryDirectory directory;
};

#ifndef _WIN32
// Returns the permission bits of path, including the set-id and sticky bits kept by the 07777
// mask, for comparison with octal modes such as 0600; a failing stat is reported through
// EXPECT_EQ.
unsigned Permissions(const std::string& path)
{
    struct stat status;
    EXPECT_EQ(stat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
}
#endif

// Plants something at `path` that the log must not write through.
using Plant = std::function<void(const std::string& path)>;

}

// A new log is off, so Write and WriteError leave no file; even when on, a message with an empty
// format creates no file, and switching off before any real message keeps the folder empty.
TEST_F(FileLogTest, OffByDefaultCreatesNoFile)
{
    FileLog log(logPath());
    EXPECT_FALSE(log.IsEnabled());
    log.Write(L"message %d", 1);
    log.WriteError("file.cpp", "Function", 1, "text");
    EXPECT_FALSE(logExists());

    log.SetEnabled(true);
    log.Write(L"");
    EXPECT_FALSE(logExists()) << "an empty format writes nothing";
    log.SetEnabled(false);
    log.Write(L"message %d", 2);
    EXPECT_FALSE(logExists());
}

TEST_F(FileLogTest, HeaderLineThenOneLinePerMessage)
{
    {
        // The inner scope ends the log before the file is read back, so everything written is in
        // the file by then.
        FileLog log(logPath());
        log.SetEnabled(true);
        // Here %s takes a wide string and %S narrow ones; the expected lines show that both kinds
        // of argument, Cyrillic included, arrive in the file as UTF-8 text.
        log.Write(L"readFile: %s", std::wstring(L"/папка/conf.txt"));
        log.WriteError("engine/wrap/sapi/conf_reader.cpp", "ConfReader::ReadFile", 51, "Parse error: x");
        log.SetEnabled(false);
        log.Write(L"not written");
        log.SetEnabled(true);
        log.Write(L"%S, line %d: %S", "SpTTSEngine::StartSynthesis", 317, "ошибка");
    }
    const std::vector<std::string> lines = test::ReadLines(logPath());
    // Five lines are expected: the header, the first message, the two lines of the error
    // (location, then text) and the message written after switching back on; "not written" must be
    // absent.
    ASSERT_EQ(lines.size(), 5u);
    const std::string executable = platform::WideToUtf8(platform::GetProcessFileName());
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(### \d\d-\d\d-\d{4} \d\d:\d\d:\d\d \(\d{1,3}\) )"
                                                      + std::regex_replace(executable, std::regex(R"([.+()\[\]\\])"), R"(\$&)"))))
        << lines[0];
    EXPECT_EQ(lines[1], "readFile: /папка/conf.txt");
    EXPECT_EQ(lines[2], "(!) Err: engine/wrap/sapi/conf_reader.cpp, ConfReader::ReadFile, line 51");
    EXPECT_EQ(lines[3], "Parse error: x");
    EXPECT_EQ(lines[4], "SpTTSEngine::StartSynthesis, line 317: ошибка");
}

// A file of 153600 bytes or more is emptied when the log opens it and then starts with a new
// header; at 153599 bytes it is kept and the new lines follow the old bytes. In every case the
// last line is "after".
TEST_F(FileLogTest, LogAtTheSizeLimitIsEmptiedWhenOpened)
{
    const struct
    {
        std::size_t size;
        bool kept;
    } cases[] = {
        {153599, true},
        {153600, false},
        {200000, false},
    };
    for (const auto& c : cases)
    {
        // writeFile replaces the content for each case, so the cases do not build on one another.
        directory.writeFile("orvane-test.log", std::string(c.size, 'x'));
        {
            FileLog log(logPath());
            log.SetEnabled(true);
            log.Write(L"after");
        }
        const std::string bytes = test::ReadBytes(logPath());
        // A kept file still begins with the planted "x" bytes, while an emptied one begins with
        // the header's "###".
        EXPECT_EQ(bytes.compare(0, 3, c.kept ? "xxx" : "###"), 0) << c.size;
        // Only a kept file grows past the planted size; for example, the 200000 planted bytes
        // become just a header and one message.
        EXPECT_EQ(bytes.size() > c.size, c.kept) << c.size;
        EXPECT_EQ(bytes.substr(bytes.size() - 6), "after\n") << c.size;
    }
}

#ifndef _WIN32
// Log files end with mode 0600, whether the log creates them or finds them already there.
TEST_F(FileLogTest, FileIsReadableByItsOwnerOnly)
{
    // With a umask of 0, a mode of 0600 must come from the log itself and not from a process mask
    // that strips group and other bits.
    const mode_t oldMask = umask(0);
    {
        FileLog log(logPath());
        log.SetEnabled(true);
        log.Write(L"new");
    }
    umask(oldMask);
    EXPECT_EQ(Permissions(logPath()), 0600u);

    // Widening the existing file to 0666 checks that opening it again narrows the mode back to
    // 0600.
    chmod(logPath().c_str(), 0666);
    {
        FileLog log(logPath());
        log.SetEnabled(true);
        log.Write(L"again");
    }
    EXPECT_EQ(Permissions(logPath()), 0600u);
}

#endif

// For each object planted at the log path, the first Write must switch the log off, leave
// victim.txt with its planted bytes and create no missing.txt. The victim is larger than
// FileLog::kSizeLimit, so opening it through a link would also empty it, and the ReadBytes
// comparison would show that.
TEST_F(FileLogTest, NothingPlantedAtThePathIsWrittenThrough)
{
    const std::string victim = directory.filePath("victim.txt");
    const std::string missing = directory.filePath("missing.txt");
    const std::string big(FileLog::kSizeLimit + 10, 'v');
    const std::vector<std::pair<const char*, Plant>> cases = {
        {"hard link to a file", [&](const std::string& path) { std::filesystem::create_hard_link(victim, path); }},
        {"directory", [](const std::string& path) { std::filesystem::create_directory(path); }},
#ifndef _WIN32
        {"symbolic link to a file", [&](const std::string& path) { std::filesystem::create_symlink(victim, path); }},
        {"symbolic link to nothing", [&](const std::string& path) { std::filesystem::create_symlink(missing, path); }},
        {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }},
#endif
    };
    // victim.txt is rewritten at the start of each case, and remove_all clears the planted object
    // (a directory included) at the end, so each case starts from an empty log path.
    for (const auto& [name, plant] : cases)
    {
        directory.writeFile("victim.txt", big);
        plant(logPath());
        FileLog log(logPath());
        log.SetEnabled(true);
        log.Write(L"secret %d", 1);
        EXPECT_FALSE(log.IsEnabled()) << name;
        EXPECT_EQ(test::ReadBytes(victim), big) << name;
        EXPECT_FALSE(std::filesystem::exists(missing)) << name;
        std::filesystem::remove_all(logPath());
    }
}

#ifndef _WIN32
// Runs only as root, which can hand the file to uid and gid 65534; the log must refuse a file
// owned by another account, switch itself off and leave "theirs" untouched.
TEST_F(FileLogTest, FileOfAnotherAccountIsNotWritten)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file to another account needs root";
    directory.writeFile("orvane-test.log", "theirs\n");
    ASSERT_EQ(chown(logPath().c_str(), 65534, 65534), 0);
    FileLog log(logPath());
    log.SetEnabled(true);
    log.Write(L"mine");
    EXPECT_FALSE(log.IsEnabled());
    EXPECT_EQ(test::ReadBytes(logPath()), "theirs\n");
}

#endif

// A path inside a folder that does not exist yet makes the first Write fail and switches the log
// off. Once the folder exists, switching the log on again lets the next message through, and the
// lost one is not replayed.
TEST_F(FileLogTest, UnopenableLogSwitchesItselfOffAndMayBeSwitchedOnAgain)
{
    const std::string folder = directory.filePath("later");
    FileLog log(folder + "/orvane.log");
    log.SetEnabled(true);
    log.Write(L"lost");
    EXPECT_FALSE(log.IsEnabled());

    std::filesystem::create_directory(folder);
    log.SetEnabled(true);
    log.Write(L"kept");
    // LogMessages gives the messages without the header, so a single "kept" entry shows that
    // nothing of the failed attempt reached the file.
    EXPECT_EQ(test::LogMessages(folder + "/orvane.log"), std::vector<std::string>{"kept"});
}

// Eight threads each write 1000 messages, alternating one Write line with a two-line WriteError
// that carries the thread number as its line and the message number as its text. The file must
// then hold 1 + 8 × 500 + 8 × 500 × 2 = 12001 lines, each one whole, with every error directly
// followed by its text and each thread's numbers in order.
TEST_F(FileLogTest, ConcurrentWritesStayWhole)
{
    constexpr int kThreads = 8;
    constexpr int kMessages = 1000;
    // 300 dots make every Write line long, so a line torn by another thread's write would fail the
    // full-line comparison.
    const std::string padding(300, '.');
    {
        FileLog log(logPath());
        log.SetEnabled(true);
        // All threads start at once, so that they race for the opening too.
        std::atomic<bool> start{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&log, &padding, &start, t] {
                while (!start)
                    std::this_thread::yield();
                for (int m = 0; m < kMessages; ++m)
                {
                    // Odd values of m use Write and even values use WriteError, so each thread
                    // writes 500 of each kind.
                    if (m % 2)
                        log.Write(L"thread %d message %d %S", t, m, padding);
                    else
                        log.WriteError("source", "function", static_cast<unsigned>(t), std::to_string(m).c_str());
                }
            });
        start = true;
        for (std::thread& thread : threads)
            thread.join();
    }
    const std::vector<std::string> lines = test::ReadLines(logPath());
    ASSERT_EQ(lines.size(), 1u + kThreads * kMessages * 3 / 2);
    EXPECT_EQ(lines[0].compare(0, 4, "### "), 0);
    // next[t] is the message number expected next from thread t; any lost, repeated or reordered
    // message of that thread breaks the comparison.
    int next[kThreads] = {};
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        int t = -1;
        if (lines[i].compare(0, 7, "thread ") == 0)
        {
            // stoi stops at the first space, so "thread 3 message ..." yields 3.
            t = std::stoi(lines[i].substr(7));
            ASSERT_TRUE(t >= 0 && t < kThreads) << lines[i];
            EXPECT_EQ(lines[i], "thread " + std::to_string(t) + " message " + std::to_string(next[t]) + " " + padding);
        }
        else
        {
            const std::string prefix = "(!) Err: source, function, line ";
            ASSERT_EQ(lines[i].compare(0, prefix.size(), prefix), 0) << lines[i];
            // The error's line number carries the thread number t.
            t = std::stoi(lines[i].substr(prefix.size()));
            ASSERT_TRUE(t >= 0 && t < kThreads) << lines[i];
            ASSERT_LT(i + 1, lines.size());
            // ++i consumes the text line, so the loop resumes after the pair.
            EXPECT_EQ(lines[++i], std::to_string(next[t])) << "the error's text follows it at once";
        }
        ++next[t];
    }
    // Each thread must account for all 1000 of its messages.
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(next[t], kMessages);
}

#ifndef _WIN32
// With TMPDIR set, the default path is that folder, then "orvane-", the user name converted to
// UTF-8, and ".log".
TEST(FileLogPath, TemporaryFolderAndUserName)
{
    test::ScopedEnvironmentVariable temp("TMPDIR", std::string("/var/tmp/veltra"));
    EXPECT_EQ(FileLog::DefaultPath(), "/var/tmp/veltra/orvane-" + platform::WideToUtf8(platform::GetUserName()) + ".log");
}
#else
// On Windows the expected path is GetTempFolder's result followed directly by "orvane-", the user
// name and ".log", converted to UTF-8; the user name must also be non-empty.
TEST(FileLogPath, TemporaryFolderAndUserName)
{
    EXPECT_EQ(FileLog::DefaultPath(),
              platform::WideToUtf8(platform::GetTempFolder() + L"orvane-" + platform::GetUserName() + L".log"));
    EXPECT_NE(platform::GetUserName(), L"");
}
#endif
