/*
 * Tests BlobFile, which reads a named blob from the BlobResource table of the resource database
 * through a RootFileSystem. The fixture creates that table in a TestDatabase. Its blob() helper
 * stores the given bytes under a fresh name and returns a BlobFile for that name. The tests cover
 * where readLines breaks lines and that it appends, that readText drops only a leading UTF-8 byte
 * order mark, that readFileAsByteArray keeps every byte, and the text logged and thrown for a
 * missing blob.
 */
#include <base/file/blob_file.h>
#include <base/file/root_file_system.h>
#include <base_test/engine_environment.h>
#include <base_test/failure_text.h>
#include <base_test/test_database.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// The three bytes of a UTF-8 byte order mark.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

class BlobFileTest : public ::testing::Test
{
protected:
    // Creates the table that blob() inserts into.
    BlobFileTest() { database.execute("CREATE TABLE BlobResource (Name TEXT PRIMARY KEY, Data BLOB);"); }

    BlobFile blob(const std::string& bytes)
    {
        // The counter gives each blob its own primary key ("blob1", "blob2", ...), so one test can
        // add several blobs.
        const std::string name = "blob" + std::to_string(++m_blobCount);
        database.addBlob(name, bytes);
        return BlobFile(root, String(name.c_str(), env.allocator));
    }

    static std::vector<std::string> toStrings(const std::vector<String>& lines)
    {
        std::vector<std::string> out;
        for (const String& line : lines)
            out.emplace_back(line.view());
        return out;
    }

    test::EngineEnvironment env;
    test::TestDatabase database;
    // root is built from database, so it must be declared after it: members are constructed in
    // declaration order.
    RootFileSystem root{env.allocator, database.construction(env.allocator)};

private:
    int m_blobCount = 0;
};

TEST_F(BlobFileTest, ReadLinesSplitsAtEveryBreak)
{
    using Lines = std::vector<std::string>;
    // As these cases show, any two break characters in a row count as one break, whatever their
    // order. So "a\n\n\nb" splits as "a", a pair, a single break, "b", giving "a", "", "b". A
    // final break adds no empty line, and a byte order mark is dropped only at the very start.
    const struct
    {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb", {"a", "b"}},
        {"a\n\n\nb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb\r\rc\rd", {"a", "b", "c", "d"}},
        {"a\n", {"a"}},
        {"a", {"a"}},
        {"", {}},
        {"\n", {""}},
        {"\n\n\nb", {"", "", "b"}},
        {kByteOrderMark + "a\nb", {"a", "b"}},
        {kByteOrderMark, {}},
        // Lines are kept as they are: no trimming, no decoding.
        {" \tx \n\xD1\x91\xFF\n", {" \tx ", "\xD1\x91\xFF"}},
        {"a" + kByteOrderMark, {"a" + kByteOrderMark}},
    };
    for (const auto& c : cases)
    {
        std::vector<String> lines;
        blob(c.bytes).readLines(lines);
        // PrintToString shows the failing input with its bytes escaped.
        EXPECT_EQ(toStrings(lines), c.lines) << testing::PrintToString(c.bytes);
    }
}

TEST_F(BlobFileTest, ReadLinesAppends)
{
    std::vector<String> lines = {String("kept", env.allocator)};
    blob("a\nb").readLines(lines);
    EXPECT_EQ(toStrings(lines), (std::vector<std::string>{"kept", "a", "b"}));
}

TEST_F(BlobFileTest, ReadTextDropsOnlyALeadingByteOrderMark)
{
    // Only one complete mark at the very start is dropped. A second mark, a mark after text, and
    // the two-byte start of a mark are all kept.
    const struct
    {
        std::string bytes;
        std::string text;
    } cases[] = {
        {kByteOrderMark + "ёж\r\n", "ёж\r\n"},
        {"ёж", "ёж"},
        {kByteOrderMark + kByteOrderMark, kByteOrderMark},
        {"x" + kByteOrderMark, "x" + kByteOrderMark},
        {"\xEF\xBB", "\xEF\xBB"},
        {kByteOrderMark, ""},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        // Starting from "old" shows that readText replaces the String's contents rather than
        // appending.
        String text("old", env.allocator);
        blob(c.bytes).readText(text);
        EXPECT_EQ(std::string(text.view()), c.text) << testing::PrintToString(c.bytes);
    }
}

TEST_F(BlobFileTest, ReadFileAsByteArrayKeepsEveryByte)
{
    const std::string bytes = kByteOrderMark + std::string("\0\r\n\xFF", 4);
    std::vector<std::uint8_t> out;
    blob(bytes).readFileAsByteArray(out);
    EXPECT_EQ(std::string(out.begin(), out.end()), bytes);
}

TEST_F(BlobFileTest, MissingBlobIsLoggedAndFails)
{
    const BlobFile missing(root, String("dictionaries\\it's_gone.txt", env.allocator));
    // The failure text quotes the database path and the blob name unchanged, backslash and
    // apostrophe included.
    const std::string failure = "The resource database '" + database.path() + "' has no blob 'dictionaries\\it's_gone.txt'.";
    std::vector<std::uint8_t> bytes;
    String text(env.allocator);
    std::vector<String> lines;
    // All three readers fail with the same text for the same missing blob.
    EXPECT_EQ(test::failureText([&] { missing.readFileAsByteArray(bytes); }), failure);
    EXPECT_EQ(test::failureText([&] { missing.readText(text); }), failure);
    EXPECT_EQ(test::failureText([&] { missing.readLines(lines); }), failure);
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "No blob resource with 'dictionaries\\it's_gone.txt' name was found."));
}

}
