#pragma once

#include <base/string/string.h>

#include <vector>

namespace tts { namespace engine {

class FileSystemInterface;

namespace dictionary {

// The entry lines of a text dictionary blob, in file order: every line
// trimmed, empty lines and comment lines (starting with "#") left out.
// `lines` is cleared first.
void readDictionaryLines(const FileSystemInterface& fileSystem, const String& path, std::vector<String>& lines);

} } }
