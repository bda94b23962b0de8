#pragma once

#include <base/file/sqlite_statement.h>
#include <base/memory/stl_allocator.h>
#include <base/string/string.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace tts { namespace engine {

class AllocatorBase;

// How a database file is read.
enum class DatabaseAccess
{
    // Others may still write the file: SQLite locks it and checks it for
    // changes before each statement.
    Shared,
    // Nothing writes the file while it is open: no locks, no checks.
    Immutable,
};

// A read-only connection to a database file, and the connection's prepared
// statements: one for each SQL text, compiled on first use and kept for the
// connection's lifetime, so that a lookup costs a reset and a rebind instead
// of parsing and planning SQL. Not for concurrent use.
class SqliteConnection
{
public:
    explicit SqliteConnection(AllocatorBase& allocator);
    ~SqliteConnection();

    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens the file at the UTF-8 path read-only; false on failure, with the
    // reason in errorMessage().
    bool open(const String& path, DatabaseAccess access);

    // The statement of this text; null when it does not compile, with the
    // reason in errorMessage() (nothing is kept then).
    SqliteStatement* statement(const String& text);

    const char* errorMessage() const;
    // The path given to open(), for messages.
    const std::string& path() const { return m_path; }
    AllocatorBase& allocator() const { return m_allocator; }

private:
    using Entry = std::pair<const String, std::unique_ptr<SqliteStatement>>;

    AllocatorBase& m_allocator;
    sqlite3* m_database = nullptr;
    std::string m_path;
    std::map<String, std::unique_ptr<SqliteStatement>, std::less<String>, StlAllocator<Entry>> m_statements;
};

} }
