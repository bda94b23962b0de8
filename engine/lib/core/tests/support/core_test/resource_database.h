#pragma once

#include <base/data_branch.h>
#include <base_test/temporary_directory.h>

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tts { namespace engine { namespace test {

// A resource database written by a test: a temporary SQLite file holding the
// `BlobResource` table of named blobs, and whatever tables the test adds.
// The file (in a temporary directory of its own) is removed when the object
// goes away. A root file system may open
// it at any time: a read-only connection sees later writes too.
class ResourceDatabase
{
public:
    ResourceDatabase() : m_path(m_directory.filePath("resources.db"))
    {
        if (sqlite3_open(m_path.c_str(), &m_database) != SQLITE_OK)
            fail("open");
        // A scratch file: nothing needs to survive a crash, so writes skip the disk syncs.
        execute("PRAGMA synchronous = OFF;");
        execute("PRAGMA journal_mode = MEMORY;");
        execute("CREATE TABLE BlobResource (Name TEXT PRIMARY KEY, Data BLOB);");
    }

    ~ResourceDatabase() { sqlite3_close(m_database); }

    ResourceDatabase(const ResourceDatabase&) = delete;
    ResourceDatabase& operator=(const ResourceDatabase&) = delete;

    // Stores a blob under its resource name, written with single backslashes
    // between its parts: "dictionaries\\yo_words\\user_dict.txt" in C++.
    ResourceDatabase& blob(const std::string& name, const std::string& data)
    {
        return execute("INSERT INTO BlobResource (Name, Data) VALUES (?, CAST(? AS BLOB));", {name, data});
    }

    // Runs one SQL statement with the texts bound to its "?" parameters in order.
    ResourceDatabase& execute(const std::string& sql, const std::vector<std::string>& values = {})
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            fail(sql);
        for (std::size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i].data(), static_cast<int>(values[i].size()), SQLITE_TRANSIENT);
        const int result = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (result != SQLITE_DONE && result != SQLITE_ROW)
            fail(sql);
        return *this;
    }

    // A row of a yo table, created when missing: the word as typed with "е"
    // and the replacement, the index of the letter that becomes "ё".
    ResourceDatabase& yoWord(const std::string& table, const std::string& original, const std::string& replacement)
    {
        execute("CREATE TABLE IF NOT EXISTS " + table + " (Original TEXT, Replacement TEXT);");
        return execute("INSERT INTO " + table + " (Original, Replacement) VALUES (?, ?);", {original, replacement});
    }

    // A row of a stress table (a word table or a stem table), created when
    // missing: the word or stem and the index of its stressed letter.
    ResourceDatabase& stressWord(const std::string& table, const std::string& value, int stress)
    {
        execute("CREATE TABLE IF NOT EXISTS " + table + " (Value TEXT, Stress INTEGER);");
        return execute("INSERT INTO " + table + " (Value, Stress) VALUES (?, ?);", {value, std::to_string(stress)});
    }

    // A row of a table of values (stress endings, prefixes), created when missing.
    ResourceDatabase& value(const std::string& table, const std::string& column, const std::string& text)
    {
        execute("CREATE TABLE IF NOT EXISTS " + table + " (" + column + " TEXT);");
        return execute("INSERT INTO " + table + " (" + column + ") VALUES (?);", {text});
    }

    // The morphology tables, empty. A form row has the columns in the order
    // the morphology resource reads them.
    ResourceDatabase& morphologyTables()
    {
        return execute("CREATE TABLE IF NOT EXISTS Lemma (value TEXT, paradigms TEXT);")
            .execute("CREATE TABLE IF NOT EXISTS Paradigm (paradigm_id INTEGER, rules TEXT);")
            .execute("CREATE TABLE IF NOT EXISTS Form (form_id INTEGER, part_of_speech TEXT, the_case TEXT, gender TEXT, "
                     "animacy TEXT, number TEXT, aspect TEXT, transitivity TEXT, voice TEXT, tense TEXT, is_imperative INTEGER, "
                     "person TEXT, is_not_variable INTEGER, comparision_degree TEXT, proper_name TEXT, is_qualitative INTEGER, "
                     "adverb_type TEXT, is_short INTEGER, numeral_category TEXT, is_verb_infinitive INTEGER, "
                     "pronoun_category_by_part_of_speech TEXT);")
            .execute("CREATE TABLE IF NOT EXISTS Prefix (value TEXT);")
            .execute("CREATE TABLE IF NOT EXISTS ChangablePrefix (value TEXT);");
    }

    // A `Lemma` row: the stem ("#" for the empty one) and its paradigm ids.
    ResourceDatabase& lemma(const std::string& stem, const std::string& paradigms)
    {
        return morphologyTables().execute("INSERT INTO Lemma (value, paradigms) VALUES (?, ?);", {stem, paradigms});
    }

    // A `Paradigm` row: rules written "[ending,form id,prefix],[...]".
    ResourceDatabase& paradigm(int id, const std::string& rules)
    {
        return morphologyTables().execute("INSERT INTO Paradigm (paradigm_id, rules) VALUES (?, ?);", {std::to_string(id), rules});
    }

    // A `Form` row with its part of speech, case and number; the other
    // columns stay NULL.
    ResourceDatabase& form(int id, const std::string& partOfSpeech, const std::string& theCase, const std::string& number = "")
    {
        return morphologyTables().execute("INSERT INTO Form (form_id, part_of_speech, the_case, number) VALUES (?, ?, ?, ?);",
                                          {std::to_string(id), partOfSpeech, theCase, number});
    }

    // The construction tree of a root file system over this database.
    DataBranch construction(AllocatorBase& allocator) const
    {
        DataBranch branch(allocator);
        branch.appendLeaf("ConnectionString").value = m_path.c_str();
        return branch;
    }

    const std::string& path() const { return m_path; }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw std::runtime_error("Test database error in '" + what + "': " + sqlite3_errmsg(m_database));
    }

    sqlite3* m_database = nullptr;
    TemporaryDirectory m_directory;
    std::string m_path;
};

} } }
