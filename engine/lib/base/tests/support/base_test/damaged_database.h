#pragma once

#include <base_test/test_database.h>

#include <sqlite3.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tts { namespace engine { namespace test {

// A copy of a resource database, damaged as files are found damaged: cut
// short, a blob's bytes changed behind its checksum, a table gone, a table's
// pages overwritten.
class DamagedDatabase
{
public:
    explicit DamagedDatabase(const std::string& source) { m_copy.copyFrom(source); }

    const std::string& path() const { return m_copy.path(); }

    // Keeps the first `fraction` of the file.
    DamagedDatabase& truncate(double fraction)
    {
        const auto size = std::filesystem::file_size(path());
        std::filesystem::resize_file(path(), static_cast<std::uintmax_t>(static_cast<double>(size) * fraction));
        return *this;
    }

    // Inverts a few bytes in the middle of the blob; its checksum stays.
    DamagedDatabase& flipBlobBytes(const std::string& name)
    {
        std::string bytes = blob(name);
        for (std::size_t i = bytes.size() / 2; i < bytes.size() && i < bytes.size() / 2 + 4; ++i)
            bytes[i] = static_cast<char>(~bytes[i]);
        m_copy.overwriteBlob(name, bytes);
        return *this;
    }

    // Replaces the blob by as many bytes of noise; its checksum stays.
    DamagedDatabase& garbageBlob(const std::string& name)
    {
        std::string bytes = blob(name);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
        m_copy.overwriteBlob(name, bytes);
        return *this;
    }

    DamagedDatabase& dropTable(const std::string& table)
    {
        m_copy.execute("DROP TABLE " + table + ";");
        return *this;
    }

    // Overwrites the first page of the table in the file with noise.
    DamagedDatabase& garbageTablePage(const std::string& table)
    {
        const long long page = integer("SELECT rootpage FROM sqlite_master WHERE name = '" + table + "';");
        const long long pageSize = integer("PRAGMA page_size;");
        std::fstream file(path(), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>((page - 1) * pageSize));
        for (long long i = 0; i < pageSize; ++i)
            file.put(static_cast<char>((i * 7919 + 13) % 251));
        return *this;
    }

private:
    std::string blob(const std::string& name)
    {
        return query("SELECT Data FROM BlobResource WHERE Name = '" + name + "';");
    }

    long long integer(const std::string& sql) { return std::stoll(query(sql)); }

    // The first column of the first row, as bytes.
    std::string query(const std::string& sql)
    {
        sqlite3* database = nullptr;
        sqlite3_stmt* statement = nullptr;
        std::string value;
        const bool found = sqlite3_open_v2(path().c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
                        && sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK
                        && sqlite3_step(statement) == SQLITE_ROW;
        if (found)
            value.assign(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                         static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        sqlite3_finalize(statement);
        sqlite3_close(database);
        if (!found)
            throw std::runtime_error("Damaged database: nothing for " + sql);
        return value;
    }

    TestDatabase m_copy;
};

} } }
