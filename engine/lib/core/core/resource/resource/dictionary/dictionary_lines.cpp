/*
 * Reads a dictionary file's lines through the root file system and trims each one. It keeps,
 * copied with the given allocator, only the lines that are not empty and do not start with "#".
 */
#include <core/resource/resource/dictionary/dictionary_lines.h>

#include <base/file/blob_file.h>
#include <core/resource/resource/resource_files.h>

namespace tts { namespace engine { namespace dictionary {

namespace {

const CodePoint kComment = '#';

bool isSkipped(const String& line)
{
    return line.isEmpty() || line.startsWith(kComment);
}

}

void readDictionaryLines(AllocatorBase& allocator, const FileSystemInterface& fileSystem, const String& path, std::vector<String>& lines)
{
    std::vector<String> blobLines;
    BlobFile(rootFileSystem(fileSystem), path).readLines(blobLines);
    // Cleared only after reading, and the output is rebuilt from scratch on each call.
    lines.clear();
    for (String& line : blobLines)
    {
        // Trimming first means indented comments and lines holding only whitespace are skipped
        // too.
        line.trim();
        if (!isSkipped(line))
            lines.emplace_back(line, allocator);
    }
}

} } }
