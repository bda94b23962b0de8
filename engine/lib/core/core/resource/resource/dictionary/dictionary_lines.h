#pragma once

#include <base/string/string.h>

#include <vector>

namespace tts { namespace engine {

class AllocatorBase;
class FileSystemInterface;

namespace dictionary {

// The entry lines of a text dictionary blob, in file order: every line
// trimmed, empty lines and comment lines (starting with "#") left out. The
// lines, and the pieces later cut from them, draw on `allocator`, the
// dictionary's own. `lines` is cleared first.
void readDictionaryLines(AllocatorBase& allocator, const FileSystemInterface& fileSystem, const String& path, std::vector<String>& lines);

} } }
