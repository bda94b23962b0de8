#pragma once

#include <string>
#include <string_view>

namespace tts { namespace engine {

// The SQLite URI that opens the database file at `path` (UTF-8, relative or
// absolute, with / or \ separators) read-only and immutable: SQLite then
// neither locks the file nor checks it for changes before each statement,
// as the resource database never changes while the engine runs. Every byte
// other than an ASCII letter, digit, "-", ".", "_", "~" or "/" is
// percent-escaped, so that "?", "#", "%" and non-ASCII letters of a path
// reach the file system unchanged.
std::string immutableDatabaseUri(std::string_view path);

} }
