/*
 * Tests opening the resource database with DatabaseAccess::Immutable. immutableDatabaseUri turns a
 * file path into an SQLite URI carrying immutable=1 and percent-escapes bytes that would change
 * the URI's meaning. The fixture creates a real database with sqlite3 in a temporary folder whose
 * name holds such bytes. It then opens the database through a RootFileSystem configured by a
 * Construction branch with a ConnectionString leaf. Statements are counted from the "DB request
 * statement: " info messages in the listener. This shows that repeated lookups, hits and misses
 * alike, run no new statement, and that a missing file makes construction fail.
 */
#include <base/data_branch.h>
#include <base/file/root_file_system.h>
#include <base/file/sqlite_uri.h>
#include <base/string/istring_stream.h>
#include <base_test/engine_environment.h>
#include <base_test/failure_text.h>
#include <base_test/temporary_directory.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

TEST(ImmutableDatabaseUri, EscapesEveryByteThatIsNotPlainPathText)
{
    const struct
    {
        const char* path;
        const char* uri;
    } cases[] = {
        {"resources.db", "file:resources.db?immutable=1"},
        {"/opt/veltra/resources.db", "file:///opt/veltra/resources.db?immutable=1"},
        // A path starting with "//" must not become a host name.
        {"//share/resources.db", "file:////share/resources.db?immutable=1"},
        {"a b/c?d#e%f&g=h+i.db", "file:a%20b/c%3Fd%23e%25f%26g%3Dh%2Bi.db?immutable=1"},
        {"C:\\Users\\\xD0\x9F\xD0\xB5\xD1\x82\xD1\x8F\\r.db",
         "file:C%3A%5CUsers%5C%D0%9F%D0%B5%D1%82%D1%8F%5Cr.db?immutable=1"},
        {"", "file:?immutable=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(immutableDatabaseUri(c.path), c.uri) << c.path;
}

// The engine's reading of its resource database: the path may hold any
// letter a folder name can have, and repeated lookups cost no statement.
class ImmutableDatabaseTest : public ::testing::Test
{
protected:
    ImmutableDatabaseTest()
        // Every character of the folder name would change the URI if it went in unescaped.
        : path(directory.makeDirectory("\xD0\xBF\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0 #1 %41 &x=y") + "resources.db")
    {
        // With default flags sqlite3_open creates the file, so the tables exist before any
        // RootFileSystem opens it.
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        sqlite3_exec(database,
                     "CREATE TABLE StressWord (Value TEXT PRIMARY KEY, Stress INTEGER);"
                     "INSERT INTO StressWord VALUES ('молоко', 5);"
                     "CREATE TABLE OtherStressWord (Value TEXT PRIMARY KEY, Stress INTEGER);"
                     "INSERT INTO OtherStressWord VALUES ('молоко', 2);"
                     "CREATE TABLE YoWord (Original TEXT PRIMARY KEY, Replacement INTEGER);"
                     "INSERT INTO YoWord VALUES ('елка', 0);"
                     "CREATE TABLE Ending (Value TEXT PRIMARY KEY);"
                     "INSERT INTO Ending VALUES ('ами');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }

    // The smallest configuration tree RootFileSystem is given here: a branch named "Construction"
    // whose ConnectionString leaf holds the database path.
    DataBranch construction(const std::string& databasePath)
    {
        DataBranch tree(env.allocator, "Construction");
        OStringStream(tree.appendLeaf("ConnectionString").value) << databasePath.c_str();
        return tree;
    }

    String text(const char* value) { return String(value, env.allocator); }

    // Counts the info messages that begin with the statement prefix; the bool comparison adds 0 or
    // 1.
    std::size_t statementCount() const
    {
        std::size_t count = 0;
        for (const test::LoggedMessage& m : env.listener.messages)
            count += m.severity == SEVERITY_INFO && m.text.rfind("DB request statement: ", 0) == 0;
        return count;
    }

    test::EngineEnvironment env;
    test::TemporaryDirectory directory;
    std::string path;
};

TEST_F(ImmutableDatabaseTest, RepeatedLookupsAreAnsweredWithoutAStatement)
{
    RootFileSystem root(env.allocator, construction(path), DatabaseAccess::Immutable);
    for (int round = 0; round < 3; ++round)
    {
        int position = 0;
        EXPECT_TRUE(root.findStress(text("StressWord"), text("молоко"), position));
        EXPECT_EQ(position, 5);
        EXPECT_FALSE(root.findStress(text("StressWord"), text("молок"), position));
        // A miss sets position to -1, and misses are remembered too, since later rounds add no
        // statements.
        EXPECT_EQ(position, -1);
        String replacement = text("old");
        EXPECT_TRUE(root.findYoReplacement(text("YoWord"), text("елка"), replacement));
        EXPECT_EQ(replacement, "0");
        // A miss blanks the replacement, which started as "old".
        EXPECT_FALSE(root.findReplacement(text("YoWord"), text("ель"), replacement));
        EXPECT_EQ(replacement, "");
        EXPECT_TRUE(root.containsValue(text("Ending"), text("ами")));
        EXPECT_FALSE(root.containsValue(text("Ending"), text("ам")));
        EXPECT_FALSE(root.containsPrefix(text("Ending"), text("ам")));
    }
    // There are seven lookups in each round and seven statements in all, so only the first round
    // reached the database.
    EXPECT_EQ(statementCount(), 7u);
    // The same key in another table is another lookup.
    int position = 0;
    EXPECT_TRUE(root.findStress(text("OtherStressWord"), text("молоко"), position));
    EXPECT_EQ(position, 2);
    // A new table name with the same key costs one more statement, making 8.
    EXPECT_EQ(statementCount(), 8u);
}

TEST_F(ImmutableDatabaseTest, MissingDatabaseFailsAsWhenShared)
{
    const std::string absent = directory.filePath("absent #1.db");
    // The database is opened in the constructor, so a missing file fails there. Immutable opening
    // does not create the file, and SQLite's error text appears in both the thrown and the logged
    // message.
    EXPECT_EQ(test::failureText([&] { RootFileSystem root(env.allocator, construction(absent), DatabaseAccess::Immutable); }),
              "The resource database '" + absent + "' cannot be opened: unable to open database file.");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "Open database error: 'unable to open database file'. Db path: '" + absent + "'."));
}

}
