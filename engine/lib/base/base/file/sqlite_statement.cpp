#include <base/file/sqlite_statement.h>

#include <base/assert.h>
#include <base/string/istring_stream.h>

#include <sqlite3.h>

namespace tts { namespace engine {

namespace {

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

SqlQuery::SqlQuery(AllocatorBase& allocator) : m_loggedText(allocator), m_preparedText(allocator) {}

SqlQuery& SqlQuery::sql(const char* text)
{
    m_loggedText += text;
    m_preparedText += text;
    return *this;
}

SqlQuery& SqlQuery::table(const String& table)
{
    TTS_ASSERT(isPlainIdentifier(table) && "Invalid table name.");
    m_loggedText += table;
    m_preparedText += table;
    return *this;
}

SqlQuery& SqlQuery::text(const String& value)
{
    m_loggedText += "'";
    for (const char c : value.view())
        m_loggedText += c == '\'' ? std::string_view("''") : std::string_view(&c, 1);
    m_loggedText += "'";
    m_preparedText += "?";
    m_values.push_back(value);
    return *this;
}

SqlQuery& SqlQuery::integer(long long value)
{
    OStringStream(m_loggedText) << value;
    OStringStream(m_preparedText) << value;
    return *this;
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

bool SqliteStatement::prepare(sqlite3* database, const SqlQuery& query)
{
    if (sqlite3_prepare_v2(database, query.preparedText().c_str(), -1, &m_statement, nullptr) != SQLITE_OK)
        return false;
    int parameter = 0;
    for (const String& value : query.values())
    {
        const int result = sqlite3_bind_text(m_statement, ++parameter, value.c_str(), static_cast<int>(value.byteLength()),
                                             SQLITE_TRANSIENT);
        if (result != SQLITE_OK)
            return false;
    }
    return true;
}

int SqliteStatement::step()
{
    return sqlite3_step(m_statement);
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
    if (data)
        out += std::string_view(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
}

void SqliteStatement::bytes(int column, std::vector<std::uint8_t>& out) const
{
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    out.assign(data, data + size);
}

} }
