/*
 * Tests FrontEndOptions as filled by a ConfReader: its defaults, how boolean values are read,
 * which sections count for which option, which value wins when several folders give one, and how
 * the debug option drives the shared FileLog. The helper readFolders writes a conf.txt into each
 * named folder and registers the folders with the reader in the given order. It then reads them
 * all into options with one Read call, so folder order decides between competing values.
 */
#include <sapi/front_end_options.h>

#include <sapi/platform/wide_string.h>

#include <base_test/temporary_directory.h>
#include <sapi_test/log_file.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

using namespace sapi;
using tts::engine::test::TemporaryDirectory;

namespace {

class FrontEndOptionsTest : public ::testing::Test
{
protected:
    // log is built from directory's path and reader from log; this works only because the members
    // are declared in the order directory, log, reader, options.
    FrontEndOptionsTest() : log(directory.filePath("test.log")), reader(log) {}

    // Reads conf.txt from the folders named, in order, each holding `texts`'
    // entry for it.
    void readFolders(const std::map<std::string, std::string>& texts, const std::vector<std::string>& order)
    {
        // The order of `order` is the order AddFolder sees the folders; texts.at throws for a
        // folder name missing from the map.
        for (const std::string& folder : order)
        {
            std::filesystem::create_directories(directory.filePath(folder));
            directory.writeFile(folder + "/conf.txt", texts.at(folder));
            reader.AddFolder(platform::Utf8ToWide(directory.filePath(folder) + "/"));
        }
        reader.Read(L"conf.txt", options);
    }

    // Reads a single conf.txt from a folder named "only".
    void readText(const std::string& text) { readFolders({{"only", text}}, {"only"}); }

    TemporaryDirectory directory;
    FileLog log;
    ConfReader reader;
    FrontEndOptions options{log};
};

}

TEST_F(FrontEndOptionsTest, Defaults)
{
    EXPECT_FALSE(options.IsDebug());
    EXPECT_EQ(options.GetResource(), "");
    EXPECT_TRUE(options.IsAthok());
    EXPECT_TRUE(options.GetAudioOptions().empty());
}

// A value is true when its first character is 1, y, t or x in either case, so "True" and "X" count
// while "on", "no" and an empty value do not. The spaces in " 1" after "= " do not count as its
// first character. A fresh FrontEndOptions per case keeps an earlier true from leaking into the
// next case.
TEST_F(FrontEndOptionsTest, BooleansAreTrueByTheirFirstCharacter)
{
    const struct
    {
        const char* value;
        bool debug;
    } cases[] = {
        {"1", true}, {"yes", true}, {"x", true}, {"True", true}, {"Y", true}, {"X", true}, {"t", true},
        {"0", false}, {"no", false}, {"false", false}, {"", false}, {"on", false}, {" 1", true},
    };
    for (const auto& c : cases)
    {
        FrontEndOptions fresh(log);
        directory.writeFile("conf.txt", std::string("debug = ") + c.value + "\nathok=" + c.value + "\n");
        reader.ReadFile(platform::Utf8ToWide(directory.filePath("conf.txt")), fresh);
        EXPECT_EQ(fresh.IsDebug(), c.debug) << c.value;
        EXPECT_EQ(fresh.IsAthok(), c.debug) << c.value;
    }
}

// General options come from lines before any section and from [general]; audio options come only
// from [audio], keyed verbatim. debug in [audio], athok and trim_be in [other], and trim in
// [general] are all ignored, and level in [audio] is not kept either. resource takes its later
// value from [general].
TEST_F(FrontEndOptionsTest, SectionsDecideWhichOptionsCount)
{
    readText("resource = /data/resources.db\n"
             "[audio]\n"
             "trim_ru = 100;200\n"
             "trim = 0;0;100;100;0\n"
             "level = 5\n"
             "debug = 1\n"
             "[other]\n"
             "athok = 0\n"
             "trim_be = 1\n"
             "[general]\n"
             "trim = 7\n"
             "resource = /другой/путь.db\n");
    EXPECT_FALSE(options.IsDebug());
    EXPECT_TRUE(options.IsAthok());
    EXPECT_EQ(options.GetResource(), "/другой/путь.db");
    EXPECT_EQ(options.GetAudioOptions(),
              (std::map<std::string, std::string>{{"trim_ru", "100;200"}, {"trim", "0;0;100;100;0"}}));
}

// A later folder overrides an earlier one for general options, so user's debug=0 and resource win.
// An audio option keeps the first value read: trim_ru stays 1 from module and trim_be stays 3 from
// common, not 4 from user.
TEST_F(FrontEndOptionsTest, LastValueWinsForGeneralOptionsFirstForAudio)
{
    readFolders({{"module", "debug=1\nresource=/module.db\n[audio]\ntrim_ru=1\n"},
                 {"common", "athok=0\n[audio]\ntrim_ru=2\ntrim_be=3\n"},
                 {"user", "debug=0\nresource=/user.db\n[audio]\ntrim_be=4\n"}},
                {"module", "common", "user"});
    EXPECT_FALSE(options.IsDebug());
    EXPECT_FALSE(options.IsAthok());
    EXPECT_EQ(options.GetResource(), "/user.db");
    EXPECT_EQ(options.GetAudioOptions(), (std::map<std::string, std::string>{{"trim_ru", "1"}, {"trim_be", "3"}}));
}

// debug = 1 switches the log on as it is read, so athok, read before it, is not logged while the
// audio option after it is; a later "debug = no" switches the log off.
TEST_F(FrontEndOptionsTest, DebugSwitchesTheLogAndEveryOptionIsLogged)
{
    readText("athok = 1\ndebug = 1\n[audio]\ntrim = 5\n");
    EXPECT_TRUE(log.IsEnabled());
    // The log opens with the first message after "debug" switched it on.
    EXPECT_EQ(test::LogMessages(log.GetPath()), (std::vector<std::string>{"section: audio, option: trim, value: 5"}));

    readText("debug = no\n");
    EXPECT_FALSE(log.IsEnabled());
}
