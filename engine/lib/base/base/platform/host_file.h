#pragma once

#include <base/string/string.h>

#include <cstdio>

namespace tts { namespace engine { namespace platform {

// Files of the host named by UTF-8 paths, whatever letters a path holds. (On
// Windows the C library's char functions read names in the ANSI code page,
// so these go through its UTF-16 functions instead; a path that is not valid
// UTF-8 names no file there.) A failure leaves its reason in errno.

// std::fopen of `path` with `mode`; null when it cannot be opened.
std::FILE* openFile(const char* path, const char* mode);

// Removes the file `path`; false when it cannot.
bool removeFile(const char* path);

// The folder for temporary files, ending with a separator: the one $TMPDIR
// names (/tmp when it is unset or empty) on POSIX, the account's temporary
// folder on Windows.
void temporaryFolder(String& out);

// Creates a file named `prefix` followed by six characters that make a name
// no file has yet, that this account alone may read and write (mode 0600 on
// POSIX; on Windows the rights of the folder, which for the temporary folder
// is the account's own), and opens it for binary writing. Its name goes to
// `path`. Null when no file could be made; `path` is then left alone.
std::FILE* createUniqueFile(const String& prefix, String& path);

} } }
