#pragma once

#include <base/data_branch.h>
#include <base/string/istring_stream.h>
#include <base_test/temporary_directory.h>

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace tts { namespace engine { namespace test {

// A resource database for tests: an SQLite file in its own temporary
// directory, filled through an ordinary read-write connection that stays
// open beside the engine's read-only one.
class TestDatabase
{
public:
    TestDatabase() : m_path(m_directory.filePath("resources.db"))
    {
        if (sqlite3_open(m_path.c_str(), &m_database) != SQLITE_OK)
            fail("open");
        // Durability is of no use to a throw-away file and costs a sync per write.
        execute("PRAGMA synchronous = OFF;");
    }

    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    ~TestDatabase() { sqlite3_close(m_database); }

    // Runs SQL statements; returns the result code, throws on any failure
    // other than SQLITE_BUSY (which tests of locking look for).
    int execute(const std::string& sql)
    {
        const int result = sqlite3_exec(m_database, sql.c_str(), nullptr, nullptr, nullptr);
        if (result != SQLITE_OK && result != SQLITE_BUSY)
            fail(sql);
        return result;
    }

    // Adds a row to `BlobResource`, creating the table on first use.
    void addBlob(const std::string& name, const std::string& bytes)
    {
        execute("CREATE TABLE IF NOT EXISTS BlobResource (Name TEXT PRIMARY KEY, Data BLOB);");
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_database, "INSERT INTO BlobResource (Name, Data) VALUES (?, ?);", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(statement, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        const int result = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (result != SQLITE_DONE)
            fail("insert blob " + name);
    }

    // Replaces the whole content by a copy of the database at `source`.
    void copyFrom(const std::string& source)
    {
        sqlite3* from = nullptr;
        const bool opened = sqlite3_open_v2(source.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
        sqlite3_backup* backup = opened ? sqlite3_backup_init(m_database, "main", from, "main") : nullptr;
        const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        sqlite3_backup_finish(backup);
        sqlite3_close(from);
        if (!copied)
            fail("copy " + source);
    }

    // Gives an existing row of `BlobResource` new data, as a database built
    // from that data would hold it: a checksum kept for the old data is
    // dropped (the builder would store the new one).
    void replaceBlob(const std::string& name, const std::string& bytes)
    {
        overwriteBlob(name, bytes);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_database, "DELETE FROM BlobChecksum WHERE Name = ?;", -1, &statement, nullptr) == SQLITE_OK)
        {
            sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            sqlite3_step(statement);
        }
        sqlite3_finalize(statement);
    }

    // Gives an existing row of `BlobResource` new data and nothing else, as
    // damage to the file would.
    void overwriteBlob(const std::string& name, const std::string& bytes)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_database, "UPDATE BlobResource SET Data = ? WHERE Name = ?;", -1, &statement, nullptr);
        sqlite3_bind_blob(statement, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        const int result = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (result != SQLITE_DONE || sqlite3_changes(m_database) != 1)
            fail("replace blob " + name);
    }

    const std::string& path() const { return m_path; }
    const TemporaryDirectory& directory() const { return m_directory; }

    // The construction tree that names this database.
    DataBranch construction(AllocatorBase& allocator) const
    {
        DataBranch tree(allocator, "Construction");
        OStringStream(tree.appendLeaf("ConnectionString").value) << m_path.c_str();
        return tree;
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw std::runtime_error("Test database: " + what + ": " + sqlite3_errmsg(m_database));
    }

    TemporaryDirectory m_directory;
    std::string m_path;
    sqlite3* m_database = nullptr;
};

} } }
