#pragma once

#include <base/file/file_system_interface.h>
#include <base/file/lookup_cache.h>
#include <base/file/paradigm_rules.h>
#include <base/file/sqlite_connection.h>
#include <base/file/word_form_record.h>
#include <base/handle_manager.h>
#include <base/memory/stl_allocator.h>
#include <base/string/string.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tts { namespace engine {

class AllocatorBase;
class DataBranch;

// The engine's one door to its data. It owns the read-only connection to the
// resource database, whose named blobs are the engine's resource files and
// whose tables back the large dictionaries, and it forwards plain file
// operations to the file systems mounted in it.
//
// Every lookup reads the first row of its result only, logs its statement
// (Info, entity "Base"; over an immutable database a lookup made before
// is answered from memory, without a statement) and reports a statement that does not compile or
// fails to run with an Error and a failed assertion; a missing row is not a
// failure. Table names come from configuration and must be plain identifiers.
class RootFileSystem : public FileSystemInterface
{
public:
    // Opens the database named by the leaf "ConnectionString", read-only;
    // the engine reads its resource database as immutable.
    RootFileSystem(AllocatorBase& allocator, const DataBranch& construction,
                   DatabaseAccess access = DatabaseAccess::Shared);

    // Adds a file system at the end of the mount list.
    void mount(const boost::shared_ptr<FileSystemInterface>& fileSystem);

    bool exists(const char* path) const override;
    // The first mounted file system that has the path opens it; 0 when none has it.
    Handle open(const char* path) override;
    void close(Handle file) override;
    std::size_t read(Handle file, void* buffer, std::size_t size, std::size_t count) override;
    std::size_t write(Handle file, const void* buffer, std::size_t size, std::size_t count) override;
    long tell(Handle file) override;
    void seek(Handle file, std::int32_t offset, SeekOrigin origin) override;

    // The bytes of the row of `BlobResource` with this name. When the
    // database keeps checksums (a table `BlobChecksum` of Name and the CRC-32
    // of the blob as Checksum, written by the database builder), a blob
    // whose bytes do not match its checksum throws DataError.
    virtual bool readBlob(const String& name, std::vector<std::uint8_t>& bytes) const;
    // The `Stress` of the word in a stress table; -1 when it is not found.
    virtual bool findStress(const String& table, const String& word, int& position) const;
    // The `Replacement` of the key in a replacement table, as text.
    virtual bool findReplacement(const String& table, const String& key, String& replacement) const;
    // The `Replacement` of the word in a yo table, as text (the index of the
    // letter that becomes yo, in decimal).
    virtual bool findYoReplacement(const String& table, const String& word, String& result) const;
    // Whether a row of the table has this `Value`.
    virtual bool containsValue(const String& table, const String& word) const;
    // The readings of a word split into stem and ending, with the prefix the
    // paradigm rules must name: for each paradigm of the stem's `Lemma` row,
    // in order, each rule with this ending and prefix gives the `Form` row of
    // its form id, whose normal form is the stem and the paradigm's first
    // ending. The empty stem is stored as "#". `forms` is cleared first.
    virtual bool findWordForms(const String& stem, const String& ending, const String& prefix,
                               std::vector<WordFormRecord>& forms) const;
    // Whether the stem is in a prefix table; the empty stem never is.
    virtual bool containsPrefix(const String& table, const String& stem) const;

    // Throws DataError when the table is not in the database (a resource
    // that queries it checks so when it is made, not at its first lookup).
    virtual void checkTable(const String& table) const;

    // The database path of the construction tree, for messages.
    const std::string& databasePath() const { return m_connection.path(); }

    AllocatorBase& allocator() const { return m_allocator; }

private:
    // One of this file system's open files: the handle that a mounted file
    // system issued, and that file system's position in the mount list.
    struct FileHandle
    {
        Handle handle;
        std::size_t fileSystem;
    };

    FileSystemInterface& mountedFileSystem(const FileHandle& file) const;

    struct FoundStress
    {
        bool isFound;
        int position;
    };

    struct FoundText
    {
        bool isFound;
        String text;
    };

    // The parsed rules of a paradigm and the grammar of a form, read once
    // each: most words share a few hundred paradigms and forms. Over a
    // database that may change they are kept for one lookup only.
    const ParadigmRules& paradigmRules(long long paradigmId) const;
    const WordFormRecord& formRecord(long long formId) const;

    // Whether the database has the table of blob checksums, asked once.
    bool hasBlobChecksums() const;

    // The result of `lookup()` for the key in the table, remembered when
    // the database is immutable.
    template <typename Result, typename Lookup>
    Result cached(LookupCache<Result>& cache, const String& table, const String& key, Lookup lookup) const
    {
        if (!m_cachesLookups)
            return lookup();
        if (const Result* found = cache.find(table, key))
            return *found;
        Result result = lookup();
        cache.add(table, key, result);
        return result;
    }

    AllocatorBase& m_allocator;
    HandleManager<FileHandle> m_fileHandles;
    std::vector<boost::shared_ptr<FileSystemInterface>, StlAllocator<boost::shared_ptr<FileSystemInterface>>> m_fileSystems;
    // Lookups are const: the prepared statements and results they keep are
    // no state of the file system.
    mutable SqliteConnection m_connection;
    bool m_cachesLookups;
    mutable LookupCache<FoundStress> m_stresses;
    mutable LookupCache<FoundText> m_replacements;
    mutable LookupCache<std::vector<WordFormRecord>> m_wordForms;
    // Forgotten when they hold this many, like the lookup caches.
    static constexpr std::size_t kMostRememberedRows = 16384;
    template <typename Row>
    using RowsById = std::unordered_map<long long, Row, std::hash<long long>, std::equal_to<long long>,
                                        StlAllocator<std::pair<const long long, Row>>>;
    mutable RowsById<ParadigmRules> m_paradigms;
    mutable RowsById<WordFormRecord> m_forms;
    mutable LookupCache<bool> m_values;
    mutable LookupCache<bool> m_prefixes;
    mutable std::optional<bool> m_hasBlobChecksums;
};

} }
