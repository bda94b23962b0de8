#pragma once

#include <base/string/string.h>

#include <cstdint>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tts { namespace engine {

class AllocatorBase;

// A statement built from pieces, in two renderings: the text shown in the
// log, with every text value quoted in place and each of its apostrophes
// doubled, and the text that is prepared, with a parameter in place of each
// text value. Values are bound to the parameters and never parsed as SQL.
class SqlQuery
{
public:
    explicit SqlQuery(AllocatorBase& allocator);

    // SQL written by the engine itself.
    SqlQuery& sql(const char* text);
    // A table name from configuration: only ASCII letters, digits and
    // underscores are accepted, anything else fails an assertion.
    SqlQuery& table(const String& table);
    SqlQuery& text(const String& value);
    SqlQuery& integer(long long value);

    const String& loggedText() const { return m_loggedText; }
    const String& preparedText() const { return m_preparedText; }
    const std::vector<String>& values() const { return m_values; }

private:
    String m_loggedText;
    String m_preparedText;
    std::vector<String> m_values;
};

// Owns one prepared statement and finalises it on every way out of the
// scope that declares it, a failed assertion included.
class SqliteStatement
{
public:
    SqliteStatement() = default;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Compiles the query and binds its values; false on failure, with the
    // reason in the connection's error message.
    bool prepare(sqlite3* database, const SqlQuery& query);
    // One step of the prepared statement: SQLITE_ROW, SQLITE_DONE or an error code.
    int step();

    // Columns of the current row.
    bool isNull(int column) const;
    long long integer(int column) const;
    void text(int column, String& out) const;
    void bytes(int column, std::vector<std::uint8_t>& out) const;

private:
    sqlite3_stmt* m_statement = nullptr;
};

} }
