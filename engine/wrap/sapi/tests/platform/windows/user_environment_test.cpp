/*
 * On Windows the folder lookups must match the shell's folders with a trailing backslash, the
 * temporary folder must match GetTempPathW, and the user name must match GetUserNameW and not be
 * empty.
 */
#include <sapi/platform/user_environment.h>

#include <sapi/platform/windows/windows_api.h>

#include <gtest/gtest.h>

#include <shlobj.h>

#include <string>

using namespace sapi::platform;

namespace {

// SHGetFolderPathW returns 0 on success; the backslash is appended because the lookups are
// expected to end in one.
std::wstring ShellFolder(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    EXPECT_EQ(::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path), 0);
    return std::wstring(path) + L"\\";
}

}

TEST(UserEnvironment, FoldersAreTheSystemsAndEndInABackslash)
{
    EXPECT_EQ(GetCommonAppDataFolder(), ShellFolder(CSIDL_COMMON_APPDATA));
    EXPECT_EQ(GetUserAppDataFolder(), ShellFolder(CSIDL_APPDATA));
    EXPECT_NE(GetCommonAppDataFolder(), GetUserAppDataFolder());

    wchar_t temp[MAX_PATH + 1] = {};
    ::GetTempPathW(MAX_PATH + 1, temp);
    // The path from GetTempPathW ends in a backslash already, so no backslash is added here.
    EXPECT_EQ(GetTempFolder(), temp);
    EXPECT_EQ(GetTempFolder().back(), L'\\');
}

TEST(UserEnvironment, UserNameIsTheAccountName)
{
    // length goes in as the buffer size and comes back set by GetUserNameW.
    wchar_t name[600] = {};
    DWORD length = 600;
    ASSERT_TRUE(::GetUserNameW(name, &length));
    EXPECT_EQ(GetUserName(), name);
    EXPECT_FALSE(GetUserName().empty());
}
