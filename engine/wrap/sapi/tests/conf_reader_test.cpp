/*
 * Tests ConfReader, which reads option=value lines grouped in sections from files, from text and
 * from a list of folders, and hands each option to a sink that can stop the current file. A
 * fixture gives each test a temporary directory, a log file in it and a reader writing to that
 * log, so the tests check both the options seen and the messages logged.
 */
#include <sapi/conf_reader.h>

#include <sapi/platform/wide_string.h>

#include <base_test/temporary_directory.h>
#include <sapi_test/log_file.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using namespace sapi;
using tts::engine::test::TemporaryDirectory;

namespace {

// Records every option as "[section] option=value"; answers false to the
// option number `stopAfter` (counted from 1).
class RecordingSink : public ConfReader::IEventSink
{
public:
    bool OnOption(ConfReader& reader) override
    {
        options.push_back("[" + reader.GetSection() + "] " + reader.GetOption() + "=" + reader.GetValue());
        // Counting from 0 and comparing after the increment returns false on option number
        // stopAfter; the default -1 is never reached.
        return ++count != stopAfter;
    }

    std::vector<std::string> options;
    int stopAfter = -1;
    int count = 0;
};

class ConfReaderTest : public ::testing::Test
{
protected:
    // Members are built in declaration order: the directory before the log path inside it, and the
    // log before the reader given it; reordering them breaks that. Logging is enabled so that
    // messages() has lines to read.
    ConfReaderTest() : log(directory.filePath("test.log")), reader(log) { log.SetEnabled(true); }

    std::wstring widePath(const std::string& name) const { return platform::Utf8ToWide(directory.filePath(name)); }

    std::vector<std::string> messages() const { return test::LogMessages(log.GetPath()); }

    TemporaryDirectory directory;
    FileLog log;
    ConfReader reader;
    RecordingSink sink;
};

}

TEST_F(ConfReaderTest, LineSyntax)
{
    // The longest-line case is exactly kLongestLine bytes, "k=" plus kLongestLine - 2 values, and
    // is still read; "[ general ] tail" keeps the inner spaces of the name and drops the text
    // after "]".
    const struct
    {
        const char* name;
        std::string text;
        std::vector<std::string> options;
    } cases[] = {
        {"plain first line", "debug=1\n", {"[] debug=1"}},
        {"byte order mark removed", "\xEF\xBB\xBF" "debug=1\n", {"[] debug=1"}},
        {"byte order mark only on line 1", "a=1\n\xEF\xBB\xBF" "b=2\n", {"[] a=1", "[] \xEF\xBB\xBF" "b=2"}},
        {"spaces around option and value", "  debug  =  yes \r\n", {"[] debug=yes"}},
        {"tabs, vertical tabs and bells trimmed", "\t\v\adebug\t=\ano\v\n", {"[] debug=no"}},
        {"empty value", "resource =\n", {"[] resource="}},
        {"split at the first equals sign", "a = b = c\n", {"[] a=b = c"}},
        {"last line without line feed", "a=1\nb=2", {"[] a=1", "[] b=2"}},
        {"comments and blank lines", "# a=1\n; b=2\n\n   \n  # c=3\nd=4\n", {"[] d=4"}},
        {"sections", "a=1\n[audio]\ntrim=0\n[ general ] tail\nb=2\n", {"[] a=1", "[audio] trim=0", "[ general ] b=2"}},
        {"unclosed section and plain text ignored", "[audio\ntext without equals\nb=2\n", {"[] b=2"}},
        {"section line with equals is an option", "[x]=1\n", {"[] [x]=1"}},
        {"longest line", "k=" + std::string(ConfReader::kLongestLine - 2, 'v') + "\n",
         {"[] k=" + std::string(ConfReader::kLongestLine - 2, 'v')}},
        {"utf-8 kept as bytes", "[letters]\nж = \"жэ\"\n", {"[letters] ж=\"жэ\""}},
    };
    for (const auto& c : cases)
    {
        directory.writeFile("conf.txt", c.text);
        sink.options.clear();
        reader.ReadFile(widePath("conf.txt"), sink);
        EXPECT_EQ(sink.options, c.options) << c.name;
        // The same text read without a file.
        sink.options.clear();
        // ReadText takes a name used in messages and must yield the same options as reading the
        // file.
        reader.ReadText("conf.txt", c.text, sink);
        EXPECT_EQ(sink.options, c.options) << c.name << " (text)";
    }
    for (const std::string& message : messages())
        EXPECT_EQ(message.find("(!) Err"), std::string::npos) << message;
}

TEST_F(ConfReaderTest, ParseErrorsAreLoggedAndReadingGoesOn)
{
    directory.writeFile("conf.txt", "a=1\nx\n = 5\n#\nж\nb=2\n");
    reader.ReadFile(widePath("conf.txt"), sink);
    EXPECT_EQ(sink.options, (std::vector<std::string>{"[] a=1", "[] b=2"}));
    const std::string path = directory.filePath("conf.txt");
    const std::string error = "(!) Err: engine/wrap/sapi/conf_reader.cpp, ConfReader::ReadFile, line 51";
    // Each parse error logs two messages: the error marker, then the file, line and text.
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "readFile: " + path,
                              error,
                              "Parse error: " + path + ", 2, text: x",
                              error,
                              "Parse error: " + path + ", 3, text: = 5",
                              error,
                              "Parse error: " + path + ", 5, text: ж",
                          }));
}

// However long a line, reading it keeps no more than the longest line.
TEST_F(ConfReaderTest, LinesLongerThanTheLimitAreLoggedAndSkipped)
{
    const std::string tooLong = "k=" + std::string(ConfReader::kLongestLine - 1, 'v');
    // The first long line is kLongestLine + 1 bytes, one over the limit; the 4 MiB line of "=" is
    // skipped too, and "b=2", the last line without a line feed, is read.
    reader.ReadText("dictionary.txt", "a=1\n" + tooLong + "\n" + std::string(1 << 22, '=') + "\nb=2", sink);
    EXPECT_EQ(sink.options, (std::vector<std::string>{"[] a=1", "[] b=2"}));
    const std::string error = "(!) Err: engine/wrap/sapi/conf_reader.cpp, ConfReader::ReadFile, line 51";
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              error,
                              "Line too long (over 4096 bytes), skipped: dictionary.txt, 2",
                              error,
                              "Line too long (over 4096 bytes), skipped: dictionary.txt, 3",
                          }));
    EXPECT_EQ(reader.GetFileName(), "dictionary.txt");
}

TEST_F(ConfReaderTest, MissingFileIsLoggedOnly)
{
    reader.ReadFile(widePath("absent.txt"), sink);
    EXPECT_TRUE(sink.options.empty());
    // A missing file logs its path and the open failure, without the error marker that a parse
    // error gets.
    EXPECT_EQ(messages(), (std::vector<std::string>{"readFile: " + directory.filePath("absent.txt"),
                                                    "Can't open file: No such file or directory."}));
}

TEST_F(ConfReaderTest, FalseFromTheSinkStopsTheFileOnly)
{
    std::filesystem::create_directories(directory.filePath("one"));
    std::filesystem::create_directories(directory.filePath("two"));
    directory.writeFile("one/conf.txt", "a=1\nb=2\nc=3\n");
    directory.writeFile("two/conf.txt", "d=4\n");
    reader.AddFolder(widePath("one/"));
    reader.AddFolder(widePath("two/"));
    sink.stopAfter = 2;
    reader.Read(L"conf.txt", sink);
    // False after "b=2" skips "c=3", but the next folder's file is still read.
    EXPECT_EQ(sink.options, (std::vector<std::string>{"[] a=1", "[] b=2", "[] d=4"}));
}

TEST_F(ConfReaderTest, EveryFolderIsReadInOrder)
{
    for (const char* folder : {"module", "common", "user"})
        std::filesystem::create_directories(directory.filePath(folder) + "/ru");
    directory.writeFile("module/ru/conf.txt", "[names]\nfrom=module\n");
    directory.writeFile("user/ru/conf.txt", "from=user\n[letters]\nб=бэ\n");
    reader.AddFolder(widePath("module/"));
    reader.AddFolder(widePath("common/"));
    reader.AddFolder(widePath("user/"));
    reader.AddFolder(widePath("module/"));
    // Adding "module/" again keeps the list at three, in the order of first addition.
    EXPECT_EQ(reader.GetFolders(), (std::vector<std::wstring>{widePath("module/"), widePath("common/"), widePath("user/")}));

    reader.Read(L"ru/conf.txt", sink);
    // The user's file starts outside any section, whatever section the file
    // before ended in.
    EXPECT_EQ(sink.options, (std::vector<std::string>{"[names] from=module", "[] from=user", "[letters] б=бэ"}));
    // The common folder has no file: its failure is logged and reading moves on to the user
    // folder.
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "readFile: " + directory.filePath("module/ru/conf.txt"),
                              "readFile: " + directory.filePath("common/ru/conf.txt"),
                              "Can't open file: No such file or directory.",
                              "readFile: " + directory.filePath("user/ru/conf.txt"),
                          }));
}

TEST_F(ConfReaderTest, ExceptionOfTheSinkLeavesTheReader)
{
    class ThrowingSink : public ConfReader::IEventSink
    {
    public:
        bool OnOption(ConfReader&) override { throw std::runtime_error("sink"); }
    } throwing;
    directory.writeFile("conf.txt", "a=1\n");
    EXPECT_THROW(reader.ReadFile(widePath("conf.txt"), throwing), std::runtime_error);
    // The sink's exception leaves ReadFile, and a later read with another sink still gives the
    // file's option.
    reader.ReadFile(widePath("conf.txt"), sink);
    EXPECT_EQ(sink.options, std::vector<std::string>{"[] a=1"});
}
