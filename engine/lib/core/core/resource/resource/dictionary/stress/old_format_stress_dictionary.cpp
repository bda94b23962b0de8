/*
 * Finds stress through two tables on the file system: a base table giving a stress number for a
 * stem, and a table of allowed endings. Both tables are checked when the resource is built. find
 * tries every split of the word, starting with the longest stem. The first stem found in the base
 * table decides the result, and the rest of the word must be empty or a listed ending.
 */
#include <core/resource/resource/dictionary/stress/old_format_stress_dictionary.h>

#include <base/file/root_file_system.h>
#include <core/resource/resource/dictionary/stress/table_stress.h>
#include <core/resource/resource/resource_files.h>
#include <core/tools/parameters.h>

#include <string_view>

namespace tts { namespace engine {

OldFormatStressDictionary::OldFormatStressDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                                                     FileSystemInterface& fileSystem, const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_fileSystem(rootFileSystem(fileSystem))
    , m_baseTable(parameters::text(parameters, "baseTable"), allocator)
    , m_endingsTable(parameters::text(parameters, "endingsTable"), allocator)
{
    m_fileSystem.checkTable(m_baseTable);
    m_fileSystem.checkTable(m_endingsTable);
}

bool OldFormatStressDictionary::find(const String& word, IndexPosition& position) const
{
    position.reset();
    String stem(allocator());
    String ending(allocator());
    // The pieces are cut by their byte offsets: a word of many thousand
    // letters is split at each of them.
    const std::string_view bytes = word.view();
    // Moves the split back from after the last letter to after the first, so longer stems come
    // first and the empty stem is never tried. For "дома" the stems are "дома", "дом", "до", "д".
    for (String::CharIterator split = word.charEnd(); split != word.charBegin(); --split)
    {
        stem.clear();
        stem += bytes.substr(0, split.byteOffset());
        int stress = 0;
        // A stem that is not in the base table moves the search on to a shorter stem.
        if (!m_fileSystem.findStress(m_baseTable, stem, stress))
            continue;

        // Converts the table's stress number into a position in the word. If the conversion fails,
        // the search ends without trying shorter stems.
        if (!dictionary::toStressPosition(log(), m_baseTable, stress, word, position))
            return false;
        ending.clear();
        ending += bytes.substr(split.byteOffset());
        // The first stem found is final: if the remainder is not empty and is not a listed ending,
        // position is reset and the result is false, with no shorter stem tried.
        if (ending.isEmpty() || m_fileSystem.containsValue(m_endingsTable, ending))
            return true;
        position.reset();
        return false;
    }
    return false;
}

} }
