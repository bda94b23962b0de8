#include <sapi/platform/user_environment.h>

#include <sapi/platform/path.h>
#include <sapi/platform/windows/windows_api.h>

#include <vector>

namespace sapi { namespace platform {

namespace {

// The folder of a CSIDL value, "" when the system has none.
std::wstring ShellFolder(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    // Anything but S_OK (0) leaves the path empty or names a missing folder.
    if (::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) != 0)
        return std::wstring();
    return WithTrailingSeparator(path);
}

}

std::wstring GetCommonAppDataFolder()
{
    return ShellFolder(CSIDL_COMMON_APPDATA);
}

std::wstring GetUserAppDataFolder()
{
    return ShellFolder(CSIDL_APPDATA);
}

std::wstring GetTempFolder()
{
    // The returned length counts the terminating NUL when the buffer was too
    // small, and does not when the path fitted.
    std::vector<wchar_t> buffer(MAX_PATH + 1);
    DWORD length = ::GetTempPathW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length >= buffer.size())
    {
        buffer.resize(length);
        length = ::GetTempPathW(static_cast<DWORD>(buffer.size()), buffer.data());
    }
    if (length == 0 || length >= buffer.size())
        return std::wstring();
    return WithTrailingSeparator(std::wstring(buffer.data(), length));
}

std::wstring GetUserName()
{
    // Account names are far shorter; a longer one is not read.
    constexpr DWORD kLongestName = 520;
    wchar_t name[kLongestName + 1] = {};
    DWORD length = kLongestName + 1;
    if (!::GetUserNameW(name, &length) || length == 0)
        return std::wstring();
    return std::wstring(name, length - 1);
}

} }
