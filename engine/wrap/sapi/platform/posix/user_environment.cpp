/*
 * Finds the configuration folders, the temporary folder and the account name from the XDG and
 * TMPDIR variables, falling back to the effective user's password database entry and to fixed
 * defaults. Only absolute paths from the environment are used; a relative or empty value counts as
 * unset. Every folder returned is converted from UTF-8 and ends in the separator.
 */
#include <sapi/platform/user_environment.h>

#include <sapi/platform/path.h>
#include <sapi/platform/wide_string.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace sapi { namespace platform {

namespace {

bool IsAbsolute(std::string_view path)
{
    return !path.empty() && path.front() == '/';
}

// The value of an environment variable, "" when it is not set.
std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The account's entry of the password database, through `use`; false when
// there is none.
template <typename Use>
bool WithAccount(Use use)
{
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // _SC_GETPW_R_SIZE_MAX may be -1, meaning no fixed limit, and 16384 bytes are used then; an
    // entry larger than the buffer makes getpwuid_r fail, which reads as no account.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry;
    passwd* found = nullptr;
    // A non-zero result is an error, and a zero result with a null found means the user has no
    // entry.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    use(*found);
    return true;
}

std::wstring Folder(std::string_view path)
{
    return WithTrailingSeparator(Utf8ToWide(path));
}

std::string HomeFolder()
{
    // An absolute HOME wins; otherwise the database's home folder is used, and it must also be
    // absolute.
    const std::string_view home = Environment("HOME");
    if (IsAbsolute(home))
        return std::string(home);
    std::string fromAccount;
    WithAccount([&fromAccount](const passwd& account) { fromAccount = account.pw_dir ? account.pw_dir : ""; });
    return IsAbsolute(fromAccount) ? fromAccount : std::string();
}

}

std::wstring GetCommonAppDataFolder()
{
    // For example, "relative:/opt/xdg" skips "relative" and returns "/opt/xdg/"; empty entries
    // such as the one in "::" are skipped too.
    std::string_view entries = Environment("XDG_CONFIG_DIRS");
    while (!entries.empty())
    {
        const std::size_t colon = entries.find(':');
        const std::string_view entry = entries.substr(0, colon);
        if (IsAbsolute(entry))
            return Folder(entry);
        // When no colon is left, this was the last entry.
        entries = colon == std::string_view::npos ? std::string_view() : entries.substr(colon + 1);
    }
    return Folder("/etc/xdg");
}

std::wstring GetUserAppDataFolder()
{
    const std::string_view configHome = Environment("XDG_CONFIG_HOME");
    if (IsAbsolute(configHome))
        return Folder(configHome);
    const std::string home = HomeFolder();
    // Folder(home) already ends in "/", so "/home/u" becomes "/home/u/.config/".
    return home.empty() ? std::wstring() : WithTrailingSeparator(Folder(home) + L".config");
}

std::wstring GetTempFolder()
{
    const std::string_view temp = Environment("TMPDIR");
    return Folder(IsAbsolute(temp) ? temp : "/tmp");
}

std::wstring GetUserName()
{
    std::wstring name;
    WithAccount([&name](const passwd& account) { name = Utf8ToWide(account.pw_name ? account.pw_name : ""); });
    return name;
}

} }
