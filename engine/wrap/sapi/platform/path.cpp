/*
 * Splits and completes folder paths at kPathSeparator.
 */
#include <sapi/platform/path.h>

namespace sapi { namespace platform {

std::wstring FolderOf(const std::wstring& path)
{
    const std::size_t last = path.rfind(kPathSeparator);
    // For example, "/a/b/c.so" gives "/a/b/" and "c.so" gives "".
    return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

std::wstring WithTrailingSeparator(std::wstring folder)
{
    // An empty folder stays empty, so "" never turns into the root "/".
    if (!folder.empty() && folder.back() != kPathSeparator)
        folder.push_back(kPathSeparator);
    return folder;
}

} }
