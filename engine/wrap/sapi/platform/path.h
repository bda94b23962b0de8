#pragma once

#include <string>

namespace sapi { namespace platform {

// Separates the folders of a path on this platform. Folders handed out by
// the platform layer end in it.
constexpr wchar_t kPathSeparator = L'/';

// The folder part of `path` up to and including its last separator; "" when
// the path has none.
std::wstring FolderOf(const std::wstring& path);

// `folder` with a separator at its end, unless it is empty or has one.
std::wstring WithTrailingSeparator(std::wstring folder);

// True when `path` (UTF-8) names an existing file that is not a folder.
bool FileExists(const std::string& path);

} }
