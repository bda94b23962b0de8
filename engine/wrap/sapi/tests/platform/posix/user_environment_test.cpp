/*
 * Tests where the user-environment lookups look on POSIX: the common and user configuration
 * folders come from XDG_CONFIG_DIRS and XDG_CONFIG_HOME with fallbacks to /etc/xdg and
 * $HOME/.config, the temporary folder from TMPDIR with /tmp as fallback, and the user name from
 * the account of the effective user rather than from USER. Each case sets its variable through
 * ScopedEnvironmentVariable, std::nullopt standing for an unset variable, and every folder
 * expected ends in exactly one '/'.
 */
#include <sapi/platform/user_environment.h>

#include <sapi_test/scoped_environment_variable.h>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

using namespace sapi::platform;
using sapi::test::ScopedEnvironmentVariable;

namespace {

// One environment value and the folder it must give; nullopt means the variable is unset.
struct FolderCase
{
    std::optional<std::string> value;
    const wchar_t* folder;
};

}

TEST(UserEnvironment, CommonAppDataIsTheFirstAbsoluteConfigDir)
{
    // Empty entries and relative entries are skipped and the first absolute entry wins; with none,
    // the fallback /etc/xdg/ is used, and "/opt/conf/" keeps a single trailing slash.
    const FolderCase cases[] = {
        {std::nullopt, L"/etc/xdg/"},
        {"", L"/etc/xdg/"},
        {"/opt/conf", L"/opt/conf/"},
        {"/opt/conf/:/etc/xdg", L"/opt/conf/"},
        {"relative:/second", L"/second/"},
        {"::/третья", L"/третья/"},
        {"relative", L"/etc/xdg/"},
    };
    for (const FolderCase& c : cases)
    {
        ScopedEnvironmentVariable variable("XDG_CONFIG_DIRS", c.value);
        EXPECT_EQ(GetCommonAppDataFolder(), c.folder) << c.value.value_or("(unset)");
    }
}

TEST(UserEnvironment, UserAppDataIsConfigHomeOrDotConfig)
{
    // A fixed HOME makes the .config fallback predictable; its Cyrillic letter checks the
    // conversion to wide text.
    ScopedEnvironmentVariable home("HOME", std::string("/home/тест"));
    // A relative or empty XDG_CONFIG_HOME is ignored like an unset one.
    const FolderCase cases[] = {
        {std::nullopt, L"/home/тест/.config/"},
        {"", L"/home/тест/.config/"},
        {"relative", L"/home/тест/.config/"},
        {"/var/conf", L"/var/conf/"},
        {"/var/conf/", L"/var/conf/"},
    };
    for (const FolderCase& c : cases)
    {
        ScopedEnvironmentVariable variable("XDG_CONFIG_HOME", c.value);
        EXPECT_EQ(GetUserAppDataFolder(), c.folder) << c.value.value_or("(unset)");
    }
}

TEST(UserEnvironment, TempFolderIsTmpdirOrTmp)
{
    // TMPDIR follows the same rules: unset, empty or relative gives /tmp/.
    const FolderCase cases[] = {
        {std::nullopt, L"/tmp/"},
        {"", L"/tmp/"},
        {"relative", L"/tmp/"},
        {"/var/tmp", L"/var/tmp/"},
        {"/var/tmp/", L"/var/tmp/"},
    };
    for (const FolderCase& c : cases)
    {
        ScopedEnvironmentVariable variable("TMPDIR", c.value);
        EXPECT_EQ(GetTempFolder(), c.folder) << c.value.value_or("(unset)");
    }
}

TEST(UserEnvironment, UserNameIsTheAccountName)
{
    // USER is set to another name so the test shows GetUserName does not read it.
    ScopedEnvironmentVariable user("USER", std::string("someone-else"));
    // The expected name comes from the password entry of the effective user id.
    const passwd* account = getpwuid(geteuid());
    ASSERT_NE(account, nullptr);
    const std::string expected = account->pw_name;
    EXPECT_EQ(GetUserName(), std::wstring(expected.begin(), expected.end()));
}
