#include <core/resource/resource/dictionary/dictionary_lines.h>

#include <base/file/blob_file.h>
#include <core/resource/resource/resource_files.h>

#include <algorithm>

namespace tts { namespace engine { namespace dictionary {

namespace {

const CodePoint kComment = '#';

bool isSkipped(const String& line)
{
    return line.isEmpty() || line.startsWith(kComment);
}

}

void readDictionaryLines(const FileSystemInterface& fileSystem, const String& path, std::vector<String>& lines)
{
    lines.clear();
    BlobFile(rootFileSystem(fileSystem), path).readLines(lines);
    for (String& line : lines)
        line.trim();
    lines.erase(std::remove_if(lines.begin(), lines.end(), isSkipped), lines.end());
}

} } }
