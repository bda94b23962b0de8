#include <base/file/root_file_system.h>

#include <base/assert.h>
#include <base/data_branch.h>
#include <base/file/sqlite_statement.h>
#include <base/log/log.h>
#include <base/string/istring_stream.h>

#include <sqlite3.h>

namespace tts { namespace engine {

namespace {

// Logs and runs a query up to its first row: true when there is one (the
// caller reads its columns), false when the result is empty.
bool doSelectRequest(AllocatorBase& allocator, sqlite3* database, const SqlQuery& query, SqliteStatement& statement)
{
    LogWriter(allocator, SEVERITY_INFO, "Base") << "DB request statement: \"" << query.loggedText() << "\"";
    if (!statement.prepare(database, query))
    {
        LogWriter(allocator, SEVERITY_ERROR, "Base") << "Prepare database statement error: " << sqlite3_errmsg(database);
        TTS_ASSERT(false && "Prepare database statement error.");
    }
    const int result = statement.step();
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
    {
        LogWriter(allocator, SEVERITY_ERROR, "Base") << "Execute database statement error: " << sqlite3_errmsg(database);
        TTS_ASSERT(false && "Execute database statement error.");
    }
    return false;
}

// The first column of the first row as text; `out` is cleared first.
bool selectText(AllocatorBase& allocator, sqlite3* database, const SqlQuery& query, String& out)
{
    out.clear();
    SqliteStatement statement;
    if (!doSelectRequest(allocator, database, query, statement))
        return false;
    statement.text(0, out);
    return true;
}

// Whether a row of the table has the value in the column.
bool containsRow(AllocatorBase& allocator, sqlite3* database, const String& table, const char* column, const String& value)
{
    SqliteStatement statement;
    return doSelectRequest(allocator, database,
                           SqlQuery(allocator).sql("SELECT COUNT(*) FROM ").table(table).sql(" WHERE ").sql(column).sql(" = ").text(value).sql(";"),
                           statement)
        && statement.integer(0) != 0;
}

// The `Replacement` of the key, as text.
bool selectReplacement(AllocatorBase& allocator, sqlite3* database, const String& table, const String& key, String& out)
{
    return selectText(allocator, database,
                      SqlQuery(allocator).sql("SELECT Replacement FROM ").table(table).sql(" WHERE Original = ").text(key).sql(";"), out);
}

long long toInteger(const String& text)
{
    long long value = 0;
    IStringStream(text) >> value;
    return value;
}

// The text without `front` characters at its start and `back` at its end;
// empty when it has no more than that.
void innerText(const String& text, std::size_t front, std::size_t back, String& out)
{
    out.clear();
    if (text.charCount() <= front + back)
        return;
    text.subStr(text.advanceChar(text.charBegin(), static_cast<long>(front)), text.advanceChar(text.charEnd(), -static_cast<long>(back)), out);
}

// Where each column of the form statement goes in a record.
struct TextColumn
{
    int column;
    String WordFormRecord::*field;
};

struct FlagColumn
{
    int column;
    bool WordFormRecord::*field;
};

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

const FlagColumn flagColumns[] = {
    {9, &WordFormRecord::isImperative},
    {11, &WordFormRecord::isNotVariable},
    {14, &WordFormRecord::isQualitative},
    {16, &WordFormRecord::isShort},
    {18, &WordFormRecord::isVerbInfinitive},
};

void getFormById(AllocatorBase& allocator, sqlite3* database, long long formId, WordFormRecord& form)
{
    SqliteStatement statement;
    const bool isFound = doSelectRequest(allocator, database,
                                         SqlQuery(allocator)
                                             .sql("SELECT part_of_speech, the_case, gender, animacy, number, ")
                                             .sql("aspect, transitivity, voice, tense, is_imperative, person, ")
                                             .sql("is_not_variable, comparision_degree, proper_name, ")
                                             .sql("is_qualitative, adverb_type, is_short, numeral_category, ")
                                             .sql("is_verb_infinitive, pronoun_category_by_part_of_speech ")
                                             .sql("FROM Form ")
                                             .sql("WHERE form_id = ")
                                             .integer(formId)
                                             .sql(";"),
                                         statement);
    if (!isFound)
    {
        LogWriter(allocator, SEVERITY_ERROR, "Base") << "Morphology DB has invalid data: form with id = " << formId << " is absent.";
        TTS_ASSERT(false && "Morphology DB has invalid data: form is absent.");
    }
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

// Appends the forms of one paradigm whose rule has the ending and the prefix.
// The rules text is "[ending,form id,prefix],[...]..."; the first rule's
// ending completes the stem to the normal form.
void getFormsByParadigm(AllocatorBase& allocator, sqlite3* database, long long paradigmId, const String& stem,
                        const String& ending, const String& prefix, std::vector<WordFormRecord>& forms)
{
    String rules(allocator);
    if (!selectText(allocator, database, SqlQuery(allocator).sql("SELECT rules ").sql("FROM Paradigm ").sql("WHERE paradigm_id = ").integer(paradigmId).sql(";"), rules))
        return;

    String inner(allocator);
    innerText(rules, 1, 1, inner);
    std::vector<String> pieces;
    inner.split(']', pieces);
    String normForm(allocator);
    String rule(allocator);
    std::vector<String> parts;
    bool isFirstRule = true;
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        if (pieces[i].isEmpty())
            continue;
        // Every rule after the first is preceded by the "," and "[" between rules.
        innerText(pieces[i], i == 0 ? 0 : 2, 0, rule);
        rule.split(',', parts);
        if (parts.size() != 3)
        {
            LogWriter(allocator, SEVERITY_ERROR, "Base") << "Morphology DB has invalid data: rule string doesn't contains 3 parameters. "
                                                         << "table: Paradigm; paradigm_id = " << paradigmId << "; rule string = '" << rule << "'.";
            TTS_ASSERT(false && "Morphology DB has invalid data: rule string doesn't contains 3 parameters.");
        }
        if (isFirstRule)
        {
            normForm = stem;
            normForm += parts[0];
            isFirstRule = false;
        }
        if (parts[0] == ending && parts[2] == prefix)
        {
            forms.emplace_back(allocator);
            getFormById(allocator, database, toInteger(parts[1]), forms.back());
            forms.back().normForm = normForm;
        }
    }
}

}

void RootFileSystem::DatabaseCloser::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

RootFileSystem::RootFileSystem(AllocatorBase& allocator, const DataBranch& construction)
    : m_allocator(allocator)
    , m_fileHandles(allocator)
    , m_fileSystems(StlAllocator<boost::shared_ptr<FileSystemInterface>>(allocator))
{
    const String& path = construction.findLeaf("ConnectionString").value;
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    // SQLite may hand out a connection even when opening fails; the member
    // closes it on every path, the failed assertion below included.
    m_database.reset(database);
    if (result != SQLITE_OK)
    {
        LogWriter(m_allocator, SEVERITY_ERROR, "Base") << "Open database error: '" << sqlite3_errmsg(database) << "'. Db path: '" << path << "'.";
        TTS_ASSERT(false && "Open database error.");
    }
}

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

Handle RootFileSystem::open(const char* path)
{
    for (std::size_t i = 0; i < m_fileSystems.size(); ++i)
        if (m_fileSystems[i]->exists(path))
            return m_fileHandles.add(FileHandle{m_fileSystems[i]->open(path), i});
    return 0;
}

FileSystemInterface& RootFileSystem::mountedFileSystem(const FileHandle& file) const
{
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

bool RootFileSystem::readBlob(const String& name, std::vector<std::uint8_t>& bytes) const
{
    bytes.clear();
    SqliteStatement statement;
    if (!doSelectRequest(m_allocator, m_database.get(),
                         SqlQuery(m_allocator).sql("SELECT Data FROM BlobResource ").sql("WHERE Name = ").text(name).sql(";"), statement))
        return false;
    statement.bytes(0, bytes);
    return true;
}

bool RootFileSystem::findStress(const String& table, const String& word, int& position) const
{
    position = -1;
    SqliteStatement statement;
    if (!doSelectRequest(m_allocator, m_database.get(),
                         SqlQuery(m_allocator).sql("SELECT Stress FROM ").table(table).sql(" WHERE Value = ").text(word).sql(";"), statement))
        return false;
    position = static_cast<int>(statement.integer(0));
    return true;
}

bool RootFileSystem::findReplacement(const String& table, const String& key, String& replacement) const
{
    return selectReplacement(m_allocator, m_database.get(), table, key, replacement);
}

bool RootFileSystem::findYoReplacement(const String& table, const String& word, String& result) const
{
    return selectReplacement(m_allocator, m_database.get(), table, word, result);
}

bool RootFileSystem::containsValue(const String& table, const String& word) const
{
    return containsRow(m_allocator, m_database.get(), table, "Value", word);
}

bool RootFileSystem::findWordForms(const String& stem, const String& ending, const String& prefix,
                                   std::vector<WordFormRecord>& forms) const
{
    forms.clear();
    String paradigms(m_allocator);
    // The table keeps the empty stem as "#".
    const String key = stem.isEmpty() ? String("#", m_allocator) : stem;
    if (!selectText(m_allocator, m_database.get(), SqlQuery(m_allocator).sql("SELECT paradigms ").sql("FROM Lemma ").sql("WHERE value = ").text(key).sql(";"), paradigms))
        return false;
    std::vector<String> paradigmIds;
    paradigms.split(',', paradigmIds);
    for (const String& paradigmId : paradigmIds)
        if (!paradigmId.isEmpty())
            getFormsByParadigm(m_allocator, m_database.get(), toInteger(paradigmId), stem, ending, prefix, forms);
    return !forms.empty();
}

bool RootFileSystem::containsPrefix(const String& table, const String& stem) const
{
    return !stem.isEmpty() && containsRow(m_allocator, m_database.get(), table, "value", stem);
}

} }
