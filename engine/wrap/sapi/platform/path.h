#pragma once

#include <string>

namespace sapi { namespace platform {

// Separates the folders of a path on this platform. Folders handed out by
// the platform layer end in it.
#ifdef _WIN32
constexpr wchar_t kPathSeparator = L'\\';
#else
constexpr wchar_t kPathSeparator = L'/';
#endif

// The folder part of `path` up to and including its last separator; "" when
// the path has none.
std::wstring FolderOf(const std::wstring& path);

// `folder` with a separator at its end, unless it is empty or has one.
std::wstring WithTrailingSeparator(std::wstring folder);

} }
