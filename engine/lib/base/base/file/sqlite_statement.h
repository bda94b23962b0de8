#pragma once

#include <base/string/string.h>

#include <cstdint>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tts { namespace engine {

class AllocatorBase;

// A statement built from pieces, in two renderings: the text that is
// prepared, with a parameter in place of each value, and the text shown in
// the log, with every text value quoted in place (each of its apostrophes
// doubled) and every integer written in decimal. Values are bound to the
// parameters and never parsed as SQL, so one prepared statement serves
// every query of the same shape. A query refers to its text values, which
// must outlive it (a query lives for the one lookup it is built for).
class SqlQuery
{
public:
    explicit SqlQuery(AllocatorBase& allocator);

    // SQL written by the engine itself; it never holds a "?".
    SqlQuery& sql(const char* text);
    // A table name from configuration: only ASCII letters, digits and
    // underscores are accepted, anything else fails an assertion.
    SqlQuery& table(const String& table);
    SqlQuery& text(const String& value);
    SqlQuery& integer(long long value);

    const String& preparedText() const { return m_preparedText; }
    // Built on demand: only a log that is listened to needs it.
    String loggedText() const;

    // Binds the values to the parameters of a statement prepared from this
    // query's text; false on failure.
    bool bind(sqlite3_stmt* statement) const;

private:
    struct Value
    {
        // Null for an integer.
        const String* text;
        long long integer;
    };

    String m_preparedText;
    std::vector<Value> m_values;
};

// Owns one prepared statement: finalises it when destroyed.
class SqliteStatement
{
public:
    SqliteStatement() = default;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Compiles the text; false on failure, with the reason in the
    // connection's error message.
    bool prepare(sqlite3* database, const String& text);
    sqlite3_stmt* handle() const { return m_statement; }

    // One step of the statement: SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Back to before the first step, its values cleared; ends the read.
    void reset();

    // Columns of the current row.
    bool isNull(int column) const;
    long long integer(int column) const;
    void text(int column, String& out) const;
    void bytes(int column, std::vector<std::uint8_t>& out) const;

private:
    sqlite3_stmt* m_statement = nullptr;
};

} }
