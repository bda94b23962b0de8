/*
 * Reads test inputs for synthesis: a whole file as bytes, the lines of a label file in the test
 * data directory, and a named blob from the resource database. Labels keeps label lines alive
 * while handing the synthesiser the char** array it reads.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tts { namespace engine { namespace test {

inline std::string fileContent(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // Binary mode returns the bytes unchanged, and a file that cannot be opened yields an empty
    // string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The label lines of a file beside the tests (written by `veltra-say --dump labels`).
inline std::vector<std::string> labelsOf(const char* name)
{
    std::ifstream file(std::string(VELTRA_TEST_DATA_DIR) + "/" + name);
    std::vector<std::string> labels;
    for (std::string line; std::getline(file, line);)
        labels.push_back(line);
    return labels;
}

// A blob of the resource database the build makes, or "" without the database.
inline std::string databaseBlob(const char* name)
{
    std::string blob;
    if (!std::filesystem::exists(VELTRA_RESOURCES_DB))
        return blob;
    sqlite3* database = nullptr;
    sqlite3_stmt* query = nullptr;
    // Each step runs only if the one before it succeeded, so a failure or a name with no row
    // leaves the blob empty.
    if (sqlite3_open_v2(VELTRA_RESOURCES_DB, &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(database, "SELECT Data FROM BlobResource WHERE Name = ?", -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(query, 1, name, -1, SQLITE_STATIC) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW)
        blob.assign(static_cast<const char*>(sqlite3_column_blob(query, 0)), sqlite3_column_bytes(query, 0));
    // Both calls accept the null left by an earlier failed step, so they run on every path.
    sqlite3_finalize(query);
    sqlite3_close(database);
    return blob;
}

// Label lines as the synthesiser takes them.
class Labels
{
public:
    explicit Labels(std::vector<std::string> lines) : m_lines(std::move(lines))
    {
        // The pointers point into the strings held in m_lines, so data() is valid only while this
        // object lives.
        for (std::string& line : m_lines)
            m_pointers.push_back(line.data());
    }

    char** data() { return m_pointers.data(); }
    std::size_t size() const { return m_pointers.size(); }

private:
    std::vector<std::string> m_lines;
    std::vector<char*> m_pointers;
};

} } }
