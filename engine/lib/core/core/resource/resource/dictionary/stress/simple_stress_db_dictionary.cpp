/*
 * Looks up a whole word's stress in a resource database table and turns the stored letter index
 * into a position. The table name is read from the parameters and checked once, at construction.
 * Each `find` then queries the file system and validates the index.
 */
#include <core/resource/resource/dictionary/stress/simple_stress_db_dictionary.h>

#include <base/file/root_file_system.h>
#include <core/resource/resource/dictionary/stress/table_stress.h>
#include <core/resource/resource/resource_files.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

SimpleStressDbDictionary::SimpleStressDbDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                                                   FileSystemInterface& fileSystem, const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_fileSystem(rootFileSystem(fileSystem))
    , m_table(parameters::text(parameters, "table"), allocator)
{
    m_fileSystem.checkTable(m_table);
}

bool SimpleStressDbDictionary::find(const String& word, IndexPosition& position) const
{
    position.reset();
    int stress = 0;
    // The `&&` short-circuits: a word the table lacks never reaches the index check, so no warning
    // is logged for it.
    return m_fileSystem.findStress(m_table, word, stress) && dictionary::toStressPosition(log(), m_table, stress, word, position);
}

} }
