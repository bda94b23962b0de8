/*
 * Serves the engine's resources from one SQLite resource database and from mounted file systems.
 * The constructor opens the database and reads its schema, throwing DataError when either fails.
 * Every query then runs through Lookup, which logs it, steps it to its first row and resets the
 * statement when it ends. File calls go to the mounted file systems in mount order, each root
 * handle remembering the inner handle and which file system gave it. Blobs are checked against
 * BlobChecksum when that table exists. Stress, replacement, value, prefix and word-form lookups go
 * through cached by table and key, while paradigms and forms sit in bounded maps by id.
 */
#include <base/file/root_file_system.h>

#include <base/assert.h>
#include <base/data_error.h>
#include <base/data_branch.h>
#include <base/file/crc32.h>
#include <base/file/paradigm_rules.h>
#include <base/file/sqlite_connection.h>
#include <base/log/log.h>

#include <sqlite3.h>

namespace tts { namespace engine {

namespace {

// One lookup: the cached statement of the query with its values bound, run
// up to its first row. The query is logged first; a statement that does not
// compile or fails to run (a table is missing, the file is damaged) is
// logged and throws DataError. The statement is reset when the lookup ends,
// on every way out, so that no read stays open between lookups.
class Lookup
{
public:
    Lookup(SqliteConnection& connection, const SqlQuery& query)
    {
        AllocatorBase& allocator = connection.allocator();
        // The query text for the log is built only when someone listens at Info for this entity.
        if (Log::isListened(SEVERITY_INFO, kEntity))
            LogWriter(allocator, SEVERITY_INFO, kEntity) << "DB request statement: \"" << query.loggedText() << "\"";
        m_statement = connection.statement(query.preparedText());
        // A null statement means the text did not compile; a failed bind is treated the same way,
        // and both end in fail, which throws.
        if (!m_statement || !query.bind(m_statement->handle()))
            fail(connection, "Prepare database statement error: ");
        const int result = m_statement->step();
        // SQLITE_ROW means a first row and SQLITE_DONE an empty result; any other code is an
        // error.
        m_hasRow = result == SQLITE_ROW;
        if (!m_hasRow && result != SQLITE_DONE)
            fail(connection, "Execute database statement error: ");
    }

    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;

    ~Lookup() { resetStatement(); }

    // Whether there is a first row; its columns are read from row().
    bool hasRow() const { return m_hasRow; }
    const SqliteStatement& row() const { return *m_statement; }

private:
    static constexpr const char* kEntity = "Base";

    // Logs the connection's last error and throws DataError naming the database path. m_statement
    // may still be null here, which resetStatement allows.
    [[noreturn]] void fail(const SqliteConnection& connection, const char* what)
    {
        const std::string reason = connection.errorMessage();
        LogWriter(connection.allocator(), SEVERITY_ERROR, kEntity) << what << reason.c_str();
        // A constructor that throws is not followed by the destructor.
        resetStatement();
        throw DataError("The resource database '" + connection.path() + "' cannot be read: " + reason + ".");
    }

    void resetStatement()
    {
        if (m_statement)
            m_statement->reset();
    }

    // Handed out by the connection and never deleted here; a Lookup only resets it.
    SqliteStatement* m_statement = nullptr;
    bool m_hasRow = false;
};

// The first column of the first row as text; `out` is cleared first.
bool selectText(SqliteConnection& connection, const SqlQuery& query, String& out)
{
    // Cleared first, so a query with no row leaves out empty.
    out.clear();
    const Lookup lookup(connection, query);
    if (!lookup.hasRow())
        return false;
    lookup.row().text(0, out);
    return true;
}

// Whether a row of the table has the value in the column.
bool containsRow(SqliteConnection& connection, const String& table, const char* column, const String& value)
{
    const Lookup lookup(connection,
                        SqlQuery(connection.allocator()).sql("SELECT COUNT(*) FROM ").table(table).sql(" WHERE ").sql(column).sql(" = ").text(value).sql(";"));
    // COUNT(*) yields one row, so the answer is whether its count is non-zero.
    return lookup.hasRow() && lookup.row().integer(0) != 0;
}

// The `Replacement` of the key, as text.
bool selectReplacement(SqliteConnection& connection, const String& table, const String& key, String& out)
{
    // The column names Original and Replacement are fixed; only the table varies.
    return selectText(connection,
                      SqlQuery(connection.allocator()).sql("SELECT Replacement FROM ").table(table).sql(" WHERE Original = ").text(key).sql(";"), out);
}

// Reads the database's schema, so that a file that is no database at all,
// or whose schema is damaged, is refused when it is opened rather than by the
// first resource that reads it. No lookup asks for this: it is not logged.
void checkSchema(SqliteConnection& connection)
{
    SqliteStatement* statement = connection.statement(String("SELECT COUNT(*) FROM sqlite_master;", connection.allocator()));
    // A statement that does not compile, or a step that gives no row, leaves isReadable false.
    const bool isReadable = statement && statement->step() == SQLITE_ROW;
    // The error text is taken before the reset, so it still tells of the failed prepare or step.
    const std::string reason = connection.errorMessage();
    if (statement)
        statement->reset();
    if (isReadable)
        return;
    LogWriter(connection.allocator(), SEVERITY_ERROR, "Base") << "Open database error: '" << reason.c_str() << "'. Db path: '"
                                                             << connection.path().c_str() << "'.";
    throw DataError("The resource database '" + connection.path() + "' cannot be read: " + reason + ".");
}

// Where each column of the form statement goes in a record.
struct TextColumn
{
    // Index in the SELECT list of getFormById.
    int column;
    // The text member of WordFormRecord that receives that column.
    String WordFormRecord::*field;
};

struct FlagColumn
{
    int column;
    bool WordFormRecord::*field;
};

// The indices follow the SELECT list of getFormById, which interleaves the flag columns 9, 11, 14,
// 16 and 18. A column added to or moved in that list must be changed here as well.
const TextColumn textColumns[] = {
    {0, &WordFormRecord::partOfSpeech},
    {1, &WordFormRecord::theCase},
    {2, &WordFormRecord::gender},
    {3, &WordFormRecord::animacy},
    {4, &WordFormRecord::number},
    {5, &WordFormRecord::aspect},
    {6, &WordFormRecord::transitivity},
    {7, &WordFormRecord::voice},
    {8, &WordFormRecord::tense},
    {10, &WordFormRecord::person},
    {12, &WordFormRecord::comparisionDegree},
    {13, &WordFormRecord::properName},
    {15, &WordFormRecord::adverbType},
    {17, &WordFormRecord::numeralCategory},
    {19, &WordFormRecord::pronounCategoryByPartOfSpeech},
};

// Read as integers; only 1 sets a flag, so 0, 2 or any other value leaves it false.
const FlagColumn flagColumns[] = {
    {9, &WordFormRecord::isImperative},
    {11, &WordFormRecord::isNotVariable},
    {14, &WordFormRecord::isQualitative},
    {16, &WordFormRecord::isShort},
    {18, &WordFormRecord::isVerbInfinitive},
};

// Fills `form` from the Form row of formId. A missing row or a null part of speech is logged and
// fails an assertion; then each listed text and flag column is copied in.
void getFormById(SqliteConnection& connection, long long formId, WordFormRecord& form)
{
    AllocatorBase& allocator = connection.allocator();
    const Lookup lookup(connection, SqlQuery(allocator)
                                        .sql("SELECT part_of_speech, the_case, gender, animacy, number, ")
                                        .sql("aspect, transitivity, voice, tense, is_imperative, person, ")
                                        .sql("is_not_variable, comparision_degree, proper_name, ")
                                        .sql("is_qualitative, adverb_type, is_short, numeral_category, ")
                                        .sql("is_verb_infinitive, pronoun_category_by_part_of_speech ")
                                        .sql("FROM Form ")
                                        .sql("WHERE form_id = ")
                                        .integer(formId)
                                        .sql(";"));
    if (!lookup.hasRow())
    {
        LogWriter(allocator, SEVERITY_ERROR, "Base") << "Morphology DB has invalid data: form with id = " << formId << " is absent.";
        TTS_ASSERT(false && "Morphology DB has invalid data: form is absent.");
    }
    const SqliteStatement& statement = lookup.row();
    if (statement.isNull(0))
    {
        LogWriter(allocator, SEVERITY_ERROR, "Base") << "Morphology DB has invalid data: form doesn't contains part of speech info. "
                                                     << "Table: Form; form_id = " << formId << "'.";
        TTS_ASSERT(false && "Morphology DB has invalid data: form doesn't contains part of speech info.");
    }
    for (const TextColumn& c : textColumns)
        statement.text(c.column, form.*c.field);
    for (const FlagColumn& c : flagColumns)
        form.*c.field = statement.integer(c.column) == 1;
}

}

// Opens the database named by the construction branch. Lookups are remembered across word-form
// queries only for DatabaseAccess::Immutable, as m_cachesLookups records.
RootFileSystem::RootFileSystem(AllocatorBase& allocator, const DataBranch& construction, DatabaseAccess access)
    : m_allocator(allocator)
    , m_fileHandles(allocator)
    , m_fileSystems(StlAllocator<boost::shared_ptr<FileSystemInterface>>(allocator))
    , m_connection(allocator)
    , m_cachesLookups(access == DatabaseAccess::Immutable)
    , m_stresses(allocator)
    , m_replacements(allocator)
    , m_wordForms(allocator)
    , m_paradigms(StlAllocator<std::pair<const long long, ParadigmRules>>(allocator))
    , m_forms(StlAllocator<std::pair<const long long, WordFormRecord>>(allocator))
    , m_values(allocator)
    , m_prefixes(allocator)
{
    // The database path is the value of the ConnectionString leaf.
    const String& path = construction.findLeaf("ConnectionString").value;
    if (!m_connection.open(path, access))
    {
        // The log names the configured path, and the DataError names the path the connection
        // reports.
        const std::string reason = m_connection.errorMessage();
        LogWriter(m_allocator, SEVERITY_ERROR, "Base") << "Open database error: '" << reason.c_str() << "'. Db path: '" << path << "'.";
        throw DataError("The resource database '" + m_connection.path() + "' cannot be opened: " + reason + ".");
    }
    // A file that is no database fails here, in the constructor, with a DataError.
    checkSchema(m_connection);
}

// File systems are searched in the order they were mounted; the first that has a path serves it.
void RootFileSystem::mount(const boost::shared_ptr<FileSystemInterface>& fileSystem)
{
    m_fileSystems.push_back(fileSystem);
}

bool RootFileSystem::exists(const char* path) const
{
    for (const boost::shared_ptr<FileSystemInterface>& fileSystem : m_fileSystems)
        if (fileSystem->exists(path))
            return true;
    return false;
}

// Returns 0, the handle that names no file, when no mounted file system has the path. Otherwise it
// returns a root handle pairing the inner handle with the index of its file system.
Handle RootFileSystem::open(const char* path)
{
    for (std::size_t i = 0; i < m_fileSystems.size(); ++i)
        if (m_fileSystems[i]->exists(path))
            return m_fileHandles.add(FileHandle{m_fileSystems[i]->open(path), i});
    return 0;
}

FileSystemInterface& RootFileSystem::mountedFileSystem(const FileHandle& file) const
{
    // The index stored by open still names the same file system, because mount only appends.
    return *m_fileSystems[file.fileSystem];
}

void RootFileSystem::close(Handle file)
{
    TTS_ASSERT(m_fileHandles.has(file));
    // The root's handle is released first so that it never outlives the file.
    const FileHandle opened = m_fileHandles.lookup(file);
    m_fileHandles.remove(file);
    mountedFileSystem(opened).close(opened.handle);
}

// Read, write, tell and seek each check the root handle, then forward to the inner handle on its
// own file system.
std::size_t RootFileSystem::read(Handle file, void* buffer, std::size_t size, std::size_t count)
{
    TTS_ASSERT(m_fileHandles.has(file));
    const FileHandle& opened = m_fileHandles.lookup(file);
    return mountedFileSystem(opened).read(opened.handle, buffer, size, count);
}

std::size_t RootFileSystem::write(Handle file, const void* buffer, std::size_t size, std::size_t count)
{
    TTS_ASSERT(m_fileHandles.has(file));
    const FileHandle& opened = m_fileHandles.lookup(file);
    return mountedFileSystem(opened).write(opened.handle, buffer, size, count);
}

long RootFileSystem::tell(Handle file)
{
    TTS_ASSERT(m_fileHandles.has(file));
    const FileHandle& opened = m_fileHandles.lookup(file);
    return mountedFileSystem(opened).tell(opened.handle);
}

void RootFileSystem::seek(Handle file, std::int32_t offset, SeekOrigin origin)
{
    TTS_ASSERT(m_fileHandles.has(file));
    const FileHandle& opened = m_fileHandles.lookup(file);
    mountedFileSystem(opened).seek(opened.handle, offset, origin);
}

// Returns false only when BlobResource has no row for the name. A found blob whose recorded
// checksum differs throws DataError.
bool RootFileSystem::readBlob(const String& name, std::vector<std::uint8_t>& bytes) const
{
    bytes.clear();
    {
        const Lookup lookup(m_connection, SqlQuery(m_allocator).sql("SELECT Data FROM BlobResource ").sql("WHERE Name = ").text(name).sql(";"));
        if (!lookup.hasRow())
            return false;
        lookup.row().bytes(0, bytes);
    }
    // A database built without a BlobChecksum table has its blobs taken unchecked.
    if (!hasBlobChecksums())
        return true;
    // The stored checksum is read as a 64-bit integer and cut to its low 32 bits before it is
    // compared with crc32 of the bytes.
    const Lookup checksum(m_connection, SqlQuery(m_allocator).sql("SELECT Checksum FROM BlobChecksum ").sql("WHERE Name = ").text(name).sql(";"));
    // A blob added without a checksum is taken as it is.
    if (!checksum.hasRow() || checksum.row().isNull(0)
        || static_cast<std::uint32_t>(checksum.row().integer(0)) == crc32(bytes.data(), bytes.size()))
        return true;
    LogWriter(m_allocator, SEVERITY_ERROR, "Base") << "Blob '" << name << "' does not match its checksum.";
    throw DataError("The blob '" + std::string(name.view()) + "' of the resource database '" + databasePath()
                    + "' is damaged: its bytes do not match their checksum.");
}

// Asks the schema once whether a BlobChecksum table exists. The answer stays in m_hasBlobChecksums
// for the life of the object, whatever the database access.
bool RootFileSystem::hasBlobChecksums() const
{
    if (!m_hasBlobChecksums)
    {
        const Lookup lookup(m_connection, SqlQuery(m_allocator).sql("SELECT COUNT(*) FROM sqlite_master ").sql("WHERE type = 'table' AND name = 'BlobChecksum';"));
        m_hasBlobChecksums = lookup.hasRow() && lookup.row().integer(0) != 0;
    }
    return *m_hasBlobChecksums;
}

// The lookup is made only for the checks in Lookup's constructor, which throw DataError; its row
// is never read.
void RootFileSystem::checkTable(const String& table) const
{
    // A statement over the table finds it missing, or the schema
    // unreadable; its first row, that the table's first page is damaged.
    // Damage further inside the table is found by the lookup that reads it.
    const Lookup lookup(m_connection, SqlQuery(m_allocator).sql("SELECT 1 FROM ").table(table).sql(" LIMIT 1;"));
}

bool RootFileSystem::findStress(const String& table, const String& word, int& position) const
{
    const FoundStress found = cached(m_stresses, table, word, [&] {
        const Lookup lookup(m_connection, SqlQuery(m_allocator).sql("SELECT Stress FROM ").table(table).sql(" WHERE Value = ").text(word).sql(";"));
        // A word with no stress yields false and position -1; a stress is read as a 64-bit integer
        // and narrowed to int.
        return lookup.hasRow() ? FoundStress{true, static_cast<int>(lookup.row().integer(0))} : FoundStress{false, -1};
    });
    position = found.position;
    return found.isFound;
}

bool RootFileSystem::findReplacement(const String& table, const String& key, String& replacement) const
{
    const FoundText found = cached(m_replacements, table, key, [&] {
        FoundText result{false, String(m_allocator)};
        // selectText clears result.text, so a key with no row yields an empty text.
        result.isFound = selectReplacement(m_connection, table, key, result.text);
        return result;
    });
    // Assigned even when nothing was found, so the caller's text then becomes that empty text.
    replacement = found.text;
    return found.isFound;
}

bool RootFileSystem::findYoReplacement(const String& table, const String& word, String& result) const
{
    // Same table query and same cache as findReplacement.
    return findReplacement(table, word, result);
}

bool RootFileSystem::containsValue(const String& table, const String& word) const
{
    // The column is Value; containsPrefix asks for the lowercase value column.
    return cached(m_values, table, word, [&] { return containsRow(m_connection, table, "Value", word); });
}

bool RootFileSystem::findWordForms(const String& stem, const String& ending, const String& prefix,
                                   std::vector<WordFormRecord>& forms) const
{
    // A word is tried split at every letter, and the words that come again
    // (the nouns after numbers above all) ask for the same splits: each
    // split's readings are remembered, most of them none.
    String key(stem, m_allocator);
    // The separator keeps splits apart: ("ab", "c", "") gives "ab\x1Fc\x1F" while ("a", "bc", "")
    // gives "a\x1Fbc\x1F".
    key += "\x1F";
    key += ending;
    key += "\x1F";
    key += prefix;
    // Every call uses the cache table name Lemma; the key alone tells the splits apart.
    forms = cached(m_wordForms, String("Lemma", m_allocator), key, [&] {
        // A database that may change keeps no paradigm or form between lookups.
        if (!m_cachesLookups)
        {
            m_paradigms.clear();
            m_forms.clear();
        }
        std::vector<WordFormRecord> found;
        // The table keeps the empty stem as "#".
        const String lemma = stem.isEmpty() ? String("#", m_allocator) : stem;
        String paradigms(m_allocator);
        // No Lemma row means no readings, and the empty vector is returned.
        if (!selectText(m_connection, SqlQuery(m_allocator).sql("SELECT paradigms ").sql("FROM Lemma ").sql("WHERE value = ").text(lemma).sql(";"), paradigms))
            return found;
        for (const long long paradigmId : parseParadigmIds(paradigms))
        {
            // The reference stays valid until a later paradigmRules call clears its map, which
            // formRecord never does.
            const ParadigmRules& paradigm = paradigmRules(paradigmId);
            for (const ParadigmRule& rule : paradigm.rules)
            {
                // Only rules whose ending and prefix both match exactly give a reading.
                if (rule.ending != ending || rule.prefix != prefix)
                    continue;
                found.push_back(formRecord(rule.formId));
                // The normal form is the stem plus the paradigm's first ending. For the empty stem
                // it is that ending alone, not "#".
                found.back().normForm = stem;
                found.back().normForm += paradigm.normEnding;
            }
        }
        return found;
    });
    // forms is overwritten, so it is empty when the split has no reading.
    return !forms.empty();
}

// An id with no Paradigm row is stored too, with no rules and an empty normal ending.
const ParadigmRules& RootFileSystem::paradigmRules(long long paradigmId) const
{
    const auto known = m_paradigms.find(paradigmId);
    if (known != m_paradigms.end())
        return known->second;
    String text(m_allocator);
    ParadigmRules parsed(m_allocator);
    if (selectText(m_connection, SqlQuery(m_allocator).sql("SELECT rules ").sql("FROM Paradigm ").sql("WHERE paradigm_id = ").integer(paradigmId).sql(";"), text))
        parsed = parseParadigmRules(m_allocator, text, paradigmId);
    // When the map holds kMostRememberedRows entries it is emptied whole before the new one goes
    // in, which drops every reference handed out earlier.
    if (m_paradigms.size() >= kMostRememberedRows)
        m_paradigms.clear();
    return m_paradigms.emplace(paradigmId, std::move(parsed)).first->second;
}

// Works like paradigmRules, but for forms. A missing form is logged and fails an assertion in
// getFormById.
const WordFormRecord& RootFileSystem::formRecord(long long formId) const
{
    const auto known = m_forms.find(formId);
    if (known != m_forms.end())
        return known->second;
    WordFormRecord record(m_allocator);
    getFormById(m_connection, formId, record);
    if (m_forms.size() >= kMostRememberedRows)
        m_forms.clear();
    return m_forms.emplace(formId, std::move(record)).first->second;
}

bool RootFileSystem::containsPrefix(const String& table, const String& stem) const
{
    // An empty stem is never a prefix and costs no query.
    return !stem.isEmpty() && cached(m_prefixes, table, stem, [&] { return containsRow(m_connection, table, "value", stem); });
}

} }
