/*
 * Builds engine queries as two matching texts, one with '?' marks for SQLite and one with the
 * values written in for the log, and wraps one SQLite statement with stepping, resetting and
 * column reads. A query's prepared text picks or compiles a statement on the connection. bind()
 * then fills that statement's parameters in the order the values were appended.
 */
#include <base/file/sqlite_statement.h>

#include <base/assert.h>
#include <base/string/istring_stream.h>

#include <sqlite3.h>

#include <cstring>

namespace tts { namespace engine {

namespace {

const char kParameter = '?';

// Accepts only a non-empty run of ASCII letters, digits and underscores: "Stress_1" passes, while
// "a b" and "" fail.
bool isPlainIdentifier(const String& name)
{
    if (name.isEmpty())
        return false;
    for (const char c : name.view())
    {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!isPlain)
            return false;
    }
    return true;
}

}

SqlQuery::SqlQuery(AllocatorBase& allocator) : m_preparedText(allocator) {}

SqlQuery& SqlQuery::sql(const char* text)
{
    // A '?' here would break the pairing of marks with values that loggedText() and bind() both
    // rely on.
    TTS_ASSERT(!std::strchr(text, kParameter) && "Engine SQL holds a parameter mark.");
    m_preparedText += text;
    return *this;
}

SqlQuery& SqlQuery::table(const String& table)
{
    TTS_ASSERT(isPlainIdentifier(table) && "Invalid table name.");
    m_preparedText += table;
    return *this;
}

SqlQuery& SqlQuery::text(const String& value)
{
    m_preparedText += kParameter;
    // The text value is kept by pointer, not copied, so that String must outlive binding and
    // logging.
    m_values.push_back(Value{&value, 0});
    return *this;
}

SqlQuery& SqlQuery::integer(long long value)
{
    m_preparedText += kParameter;
    m_values.push_back(Value{nullptr, value});
    return *this;
}

String SqlQuery::loggedText() const
{
    // Every "?" of the prepared text is a value: engine SQL and table names
    // never hold one.
    String out(m_preparedText.allocator());
    auto value = m_values.begin();
    for (const char c : m_preparedText.view())
    {
        if (c != kParameter)
        {
            out += std::string_view(&c, 1);
            continue;
        }
        // Each mark takes the next value in order; the text it's is logged as 'it''s'.
        if (value->text)
        {
            out += "'";
            for (const char v : value->text->view())
                out += v == '\'' ? std::string_view("''") : std::string_view(&v, 1);
            out += "'";
        }
        else
        {
            OStringStream(out) << value->integer;
        }
        ++value;
    }
    return out;
}

bool SqlQuery::bind(sqlite3_stmt* statement) const
{
    // SQLite numbers parameters from 1, hence the pre-increment from 0.
    int parameter = 0;
    for (const Value& value : m_values)
    {
        // The values outlive the statement's use: SQLite need not copy them.
        const int result = value.text ? sqlite3_bind_text(statement, ++parameter, value.text->c_str(),
                                                          static_cast<int>(value.text->byteLength()), SQLITE_STATIC)
                                      : sqlite3_bind_int64(statement, ++parameter, value.integer);
        if (result != SQLITE_OK)
            return false;
    }
    return true;
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

bool SqliteStatement::prepare(sqlite3* database, const String& text)
{
    // A length of -1 reads the text up to its terminator; PERSISTENT tells SQLite the statement is
    // kept and reused, as the connection's map does.
    return sqlite3_prepare_v3(database, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr) == SQLITE_OK;
}

int SqliteStatement::step()
{
    return sqlite3_step(m_statement);
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    // Clearing the bindings sets every parameter to NULL, so no value of the previous query
    // carries into the next.
    sqlite3_clear_bindings(m_statement);
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

long long SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

void SqliteStatement::text(int column, String& out) const
{
    // The length is asked for after the conversion to text, as SQLite requires.
    const unsigned char* data = sqlite3_column_text(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    out.clear();
    // A NULL column yields a null pointer, and the output is then left empty.
    if (data)
        out += std::string_view(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
}

void SqliteStatement::bytes(int column, std::vector<std::uint8_t>& out) const
{
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    // A NULL or empty blob gives size 0, so the vector ends up empty.
    out.assign(data, data + size);
}

} }
