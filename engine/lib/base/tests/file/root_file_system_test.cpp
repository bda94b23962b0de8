/*
 * Tests RootFileSystem as a reader of a seeded test database and as a dispatcher of file handles
 * to mounted file systems. Blob reads and table lookups are checked for exact bytes and for how
 * names are quoted into the logged statements. They are also checked for the failure text raised
 * when opening, preparing or running a statement goes wrong, and for statements being finalised.
 * Table names must pass an identifier check before any statement is logged. File calls fail on
 * handles never issued, and mounted file systems answer in the order they were mounted.
 */
#include <base/data_branch.h>
#include <base/file/posix_file_system.h>
#include <base/file/root_file_system.h>
#include <base/memory/detail/make_new.h>
#include <base/string/istring_stream.h>
#include <base_test/engine_environment.h>
#include <base_test/failure_text.h>
#include <base_test/temporary_directory.h>
#include <base_test/test_database.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// Byte-for-byte copy with embedded NULs kept, so results compare against std::string values built
// with an explicit length.
std::string toString(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

class RootFileSystemTest : public ::testing::Test
{
protected:
    // Members are built in declaration order before this body runs, so root already exists when
    // these blobs are written; readBlob still finds them because each read issues its own query.
    RootFileSystemTest()
    {
        // The name holds backslashes, which the logged statement must carry through unchanged.
        database.addBlob("dictionaries\\yo_words\\user_dict.txt", "\xD1\x91\xD0\xB6\n");
        database.addBlob("it's", "apostrophe");
        // The length is given explicitly because the literal starts with a NUL, and the const
        // char* constructor would stop there and store nothing.
        database.addBlob("binary", std::string("\0\x01\xFF\0", 4));
        // An empty blob must read as found with zero bytes, which is different from a missing
        // name.
        database.addBlob("empty", "");
    }

    // Wraps a C string in the engine String bound to the environment's allocator, the type the
    // RootFileSystem lookups take.
    String text(const char* value) { return String(value, env.allocator); }

    // The statements logged so far, in order.
    std::vector<std::string> statements() const
    {
        std::vector<std::string> out;
        // Only INFO messages from Base are kept; errors from the same entity are skipped, so the
        // tests compare just the request statements.
        for (const test::LoggedMessage& m : env.listener.messages)
            if (m.severity == SEVERITY_INFO && m.entity == "Base")
                out.push_back(m.text);
        return out;
    }

    test::EngineEnvironment env;
    test::TestDatabase database;
    // Declared last because its initializer uses env.allocator and the database's construction
    // branch; destruction runs in reverse, so root is gone before the database it reads.
    RootFileSystem root{env.allocator, database.construction(env.allocator)};
};

TEST_F(RootFileSystemTest, ReadBlobGivesTheStoredBytes)
{
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"dictionaries\\yo_words\\user_dict.txt", "\xD1\x91\xD0\xB6\n"},
        {"it's", "apostrophe"},
        {"binary", std::string("\0\x01\xFF\0", 4)},
        {"empty", ""},
    };
    for (const auto& c : cases)
    {
        // The buffer starts non-empty, so a read must replace its content; for "empty", a leftover
        // "old" would fail the comparison.
        std::vector<std::uint8_t> bytes = {'o', 'l', 'd'};
        EXPECT_TRUE(root.readBlob(text(c.name), bytes)) << c.name;
        EXPECT_EQ(toString(bytes), c.bytes) << c.name;
    }
}

TEST_F(RootFileSystemTest, ReadBlobOfUnknownNameFindsNothing)
{
    // Names that would change the statement if they were spliced into it
    // only ever match a blob of exactly that name.
    const char* names[] = {"missing", "x' OR '1'='1", "'", "it''s", "binary' --", "'; DROP TABLE BlobResource; --", "%", "IT'S"};
    for (const char* name : names)
    {
        // A miss must also clear the prefilled buffer, as checked below.
        std::vector<std::uint8_t> bytes = {'o', 'l', 'd'};
        EXPECT_FALSE(root.readBlob(text(name), bytes)) << name;
        EXPECT_TRUE(bytes.empty()) << name;
    }
    // After all the near-miss names, the real "it's" still resolves, so the misses come from exact
    // matching and not from apostrophes being unusable; "%" and "IT'S" show the match is neither a
    // pattern nor case-insensitive.
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(root.readBlob(text("it's"), bytes));
}

TEST_F(RootFileSystemTest, StatementIsLoggedWithApostrophesDoubled)
{
    std::vector<std::uint8_t> bytes;
    // The return value is ignored; the test looks only at the log, where each apostrophe inside
    // the quoted literal appears doubled, so 'x'' OR ''1''=''1' is one string.
    root.readBlob(text("x' OR '1'='1"), bytes);
    root.readBlob(text("dictionaries\\yo_words\\user_dict.txt"), bytes);
    // The miss logs a single statement, while the found blob adds the checksum-table query after
    // its own statement.
    EXPECT_EQ(statements(), (std::vector<std::string>{
                                "DB request statement: \"SELECT Data FROM BlobResource WHERE Name = 'x'' OR ''1''=''1';\"",
                                "DB request statement: \"SELECT Data FROM BlobResource WHERE Name = 'dictionaries\\yo_words\\user_dict.txt';\"",
                                // A blob found is checked against its checksum when the database keeps them.
                                "DB request statement: \"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'BlobChecksum';\"",
                            }));
}

TEST_F(RootFileSystemTest, MissingDatabaseFailsWithoutCreatingIt)
{
    // A path inside the test database's directory where no file exists.
    const std::string path = database.directory().filePath("absent.db");
    DataBranch construction(env.allocator);
    // A construction branch whose only leaf is ConnectionString, pointing at the absent file.
    OStringStream(construction.appendLeaf("ConnectionString").value) << path.c_str();
    EXPECT_EQ(test::failureText([&] { RootFileSystem absent(env.allocator, construction); }),
              "The resource database '" + path + "' cannot be opened: unable to open database file.");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "Open database error: 'unable to open database file'. Db path: '" + path + "'."));
    // Opening must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(path));

    // Without a ConnectionString leaf the thrown text is just "false"; the explanation appears
    // only in the error log checked next.
    EXPECT_EQ(test::failureText([&] { RootFileSystem unnamed(env.allocator, DataBranch(env.allocator)); }), "false");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "There is no 'ConnectionString' list in databranch."));
}

TEST_F(RootFileSystemTest, StatementThatDoesNotCompileFails)
{
    int position = 0;
    // NoSuchTable passes the identifier check, so the failure comes from preparing the statement,
    // not from the name filter.
    EXPECT_EQ(test::failureText([&] { root.findStress(text("NoSuchTable"), text("word"), position); }),
              "The resource database '" + database.path() + "' cannot be read: no such table: NoSuchTable.");
    // Index 1 relies on exactly one message, the logged request statement, coming before the error
    // in the environment's listener.
    const test::LoggedMessage& error = env.listener.messages[1];
    EXPECT_EQ(error.severity, SEVERITY_ERROR);
    EXPECT_EQ(error.entity, "Base");
    EXPECT_EQ(error.text, "Prepare database statement error: no such table: NoSuchTable");
}

TEST_F(RootFileSystemTest, StatementThatFailsToRunFails)
{
    // abs() of the smallest integer overflows while the row is computed.
    database.execute("CREATE VIEW Overflow AS SELECT 'word' AS Value, abs(-9223372036854775807 - 1) AS Stress;");
    int position = 0;
    EXPECT_EQ(test::failureText([&] { root.findStress(text("Overflow"), text("word"), position); }),
              "The resource database '" + database.path() + "' cannot be read: integer overflow.");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "Execute database statement error: integer overflow"));
}

TEST_F(RootFileSystemTest, StatementsAreFinalisedOnEveryPath)
{
    // A statement left open keeps the database locked for readers, so the
    // test's own connection could not write.
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(root.readBlob(text("it's"), bytes));
    // The insert from the test's own connection returns SQLITE_OK only if the successful read
    // released its statement.
    EXPECT_EQ(database.execute("INSERT INTO BlobResource VALUES ('after read', '');"), SQLITE_OK);

    database.execute("CREATE VIEW Overflow AS SELECT 'word' AS Value, abs(-9223372036854775807 - 1) AS Stress;");
    int position = 0;
    // Only that a failure occurs matters here; its exact text is covered by
    // StatementThatFailsToRunFails.
    EXPECT_NE(test::failureText([&] { root.findStress(text("Overflow"), text("word"), position); }), "");
    // The same write check after a failed step shows the error path releases the statement too.
    EXPECT_EQ(database.execute("INSERT INTO BlobResource VALUES ('after failure', '');"), SQLITE_OK);
}

TEST_F(RootFileSystemTest, TableNamesMustBePlainIdentifiers)
{
    // Rejected names include empty, spaced, semicolon, quote, hyphen, schema-qualified and
    // non-ASCII ones; each would otherwise be placed into the statement as a table name.
    const char* names[] = {"", "Stress Word", "Word;", "Word'", "x' OR '1'='1", "a-b", "main.Word", "\xD1\x81\xD0\xBB"};
    // The failure text is the checked expression itself, with its message.
    const std::string rejected = "isPlainIdentifier(table) && \"Invalid table name.\"";
    for (const char* name : names)
    {
        const String table = text(name);
        const String word = text("word");
        int position = 0;
        String out(env.allocator);
        EXPECT_EQ(test::failureText([&] { root.findStress(table, word, position); }), rejected) << name;
        EXPECT_EQ(test::failureText([&] { root.findReplacement(table, word, out); }), rejected) << name;
        EXPECT_EQ(test::failureText([&] { root.findYoReplacement(table, word, out); }), rejected) << name;
        EXPECT_EQ(test::failureText([&] { root.containsValue(table, word); }), rejected) << name;
        EXPECT_EQ(test::failureText([&] { root.containsPrefix(table, word); }), rejected) << name;
    }
    // No statement was logged for any of the five lookups, so the name check runs before a
    // statement is built.
    EXPECT_TRUE(statements().empty());
}

TEST_F(RootFileSystemTest, NothingMountedHasNoFiles)
{
    EXPECT_FALSE(root.exists("dictionaries\\yo_words\\user_dict.txt"));
    // With nothing mounted, open reports failure as handle 0.
    EXPECT_EQ(root.open("dictionaries\\yo_words\\user_dict.txt"), 0u);
    char buffer[4];
    // A handle value that no open call returned.
    const Handle unknown = 0x10000;
    const std::string handleCheck = "m_fileHandles.has(file)";
    EXPECT_EQ(test::failureText([&] { root.close(unknown); }), handleCheck);
    EXPECT_EQ(test::failureText([&] { root.read(unknown, buffer, 1, 1); }), handleCheck);
    EXPECT_EQ(test::failureText([&] { root.write(unknown, buffer, 1, 1); }), handleCheck);
    EXPECT_EQ(test::failureText([&] { root.tell(unknown); }), handleCheck);
    EXPECT_EQ(test::failureText([&] { root.seek(unknown, 0, SO_BEGIN); }), handleCheck);
}

TEST_F(RootFileSystemTest, MountedFileSystemsServeFilesInMountOrder)
{
    test::TemporaryDirectory first;
    test::TemporaryDirectory second;
    first.writeFile("both.txt", "first");
    second.writeFile("both.txt", "second");
    second.writeFile("only.txt", "only in second");
    // Mounted first, so it takes precedence for a name both directories hold.
    root.mount(makeShared<PosixFileSystem>(env.allocator, env.allocator, String(first.path().c_str(), env.allocator)));
    root.mount(makeShared<PosixFileSystem>(env.allocator, env.allocator, String(second.path().c_str(), env.allocator)));

    EXPECT_TRUE(root.exists("only.txt"));
    EXPECT_FALSE(root.exists("none.txt"));
    EXPECT_EQ(root.open("none.txt"), 0u);

    // both.txt comes from the first mount; only.txt falls through to the second, which alone holds
    // it.
    const Handle both = root.open("both.txt");
    const Handle only = root.open("only.txt");
    char buffer[32] = {};
    // read takes an element size and a count and returns elements read: size 1 with count 32 on a
    // 5-byte file gives 5.
    EXPECT_EQ(root.read(both, buffer, 1, sizeof buffer), 5u);
    EXPECT_EQ(std::string(buffer, 5), "first");
    // only.txt holds 14 bytes, so 6 before the end is offset 8.
    root.seek(only, -6, SO_END);
    EXPECT_EQ(root.tell(only), 8);
    // One element of 6 bytes reads the trailing "second", so the result is 1, not 6.
    EXPECT_EQ(root.read(only, buffer, 6, 1), 1u);
    EXPECT_EQ(std::string(buffer, 6), "second");
    // Writing through this handle writes nothing and reports 0 elements.
    EXPECT_EQ(root.write(only, "x", 1, 1), 0u);

    root.close(both);
    // A closed handle is no longer known to the root.
    EXPECT_EQ(test::failureText([&] { root.tell(both); }), "m_fileHandles.has(file)");
    // Offset 8 plus the 6 bytes read gives 14; closing the other handle leaves this one untouched.
    EXPECT_EQ(root.tell(only), 14);
    root.close(only);
}

}
