#pragma once

#include <string>

namespace sapi { namespace platform {

// The folders the front-end looks in, as this platform places them. Each
// ends in the separator; "" when it cannot be found.

// The application-data folder shared by all users: the first absolute entry
// of $XDG_CONFIG_DIRS, /etc/xdg when there is none.
std::wstring GetCommonAppDataFolder();

// The user's application-data folder: $XDG_CONFIG_HOME when it is absolute,
// else .config in the user's home folder.
std::wstring GetUserAppDataFolder();

// $TMPDIR when it is absolute, else /tmp.
std::wstring GetTempFolder();

// The name of the account the process runs as ("" when unknown).
std::wstring GetUserName();

} }
