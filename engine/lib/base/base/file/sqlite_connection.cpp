/*
 * Opens the resource database read-only and keeps one prepared statement for each SQL text in a
 * map, so a repeated lookup reuses its compiled statement. The statements are finalised before the
 * connection itself is closed.
 */
#include <base/file/sqlite_connection.h>

#include <base/file/sqlite_uri.h>

#include <sqlite3.h>

namespace tts { namespace engine {

SqliteConnection::SqliteConnection(AllocatorBase& allocator)
    : m_allocator(allocator)
    , m_statements(StlAllocator<Entry>(allocator))
{
}

SqliteConnection::~SqliteConnection()
{
    // A connection with statements left would not close.
    m_statements.clear();
    sqlite3_close(m_database);
}

bool SqliteConnection::open(const String& path, DatabaseAccess access)
{
    m_path = std::string(path.view());
    const bool isImmutable = access == DatabaseAccess::Immutable;
    // Immutable access goes through a URI carrying immutable=1, which works only with
    // SQLITE_OPEN_URI below; shared access passes the plain path.
    const std::string name = isImmutable ? immutableDatabaseUri(path.view()) : std::string(path.view());
    // SQLite may hand out a connection even when opening fails; it is
    // closed with this object.
    return sqlite3_open_v2(name.c_str(), &m_database, SQLITE_OPEN_READONLY | (isImmutable ? SQLITE_OPEN_URI : 0), nullptr)
        == SQLITE_OK;
}

SqliteStatement* SqliteConnection::statement(const String& text)
{
    // The key is the whole prepared text, whose values are parameter marks, so every query of one
    // shape shares one entry.
    const auto found = m_statements.find(text);
    if (found != m_statements.end())
        return found->second.get();
    auto statement = std::make_unique<SqliteStatement>();
    // A text that fails to compile is not stored, so the next call with it tries to compile it
    // again.
    if (!statement->prepare(m_database, text))
        return nullptr;
    // The key is copied with the connection's allocator, so the map does not depend on the
    // caller's string.
    return m_statements.emplace(String(text, m_allocator), std::move(statement)).first->second.get();
}

const char* SqliteConnection::errorMessage() const
{
    return sqlite3_errmsg(m_database);
}

} }
