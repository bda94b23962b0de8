/*
 * Reads option values and bounded decimal integers for the tool's command line, throwing
 * UsageError on bad input, and finds the executable's folder to pick a default resource database.
 */
#include <speech-host/command_line.h>

#include <unistd.h>

#include <charconv>
#include <climits>

namespace veltra {

const std::string& optionValue(const std::vector<std::string>& arguments, std::size_t& i)
{
    if (i + 1 >= arguments.size())
        throw UsageError("option " + arguments[i] + " needs a value");
    // The index moves only after the bound check, so it never points past the last argument.
    return arguments[++i];
}

bool readInteger(std::string_view text, long long min, long long max, long long& value)
{
    long long read = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, read);
    // from_chars refuses blanks and "+"; stop != end rejects trailing characters as in "3x", and a
    // number too large for long long gives an error rather than a wrapped value.
    if (text.empty() || error != std::errc() || stop != end || read < min || read > max)
        return false;
    value = read;
    return true;
}

long long integerOption(const std::string& option, const std::string& text, long long min, long long max)
{
    long long value = 0;
    if (!readInteger(text, min, max, value))
        throw UsageError("option " + option + " needs an integer from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", not '" + text + "'");
    return value;
}

std::string executableFolder()
{
    char buffer[PATH_MAX];
    // readlink adds no terminator, so the returned length builds the string; a failed call gives
    // ".".
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return ".";
    const std::string executable(buffer, static_cast<std::size_t>(length));
    return executable.substr(0, executable.find_last_of('/'));
}

std::string defaultDatabasePath()
{
    const std::string binFolder = executableFolder();
    // For /opt/v/bin this is /opt/v, giving /opt/v/resources.db, or
    // /opt/v/share/veltra/resources.db when only that one exists; a folder with no '/' is kept
    // whole.
    const std::string parent = binFolder.substr(0, binFolder.find_last_of('/'));
    const std::string besideTools = parent + "/resources.db";
    // An installed tool (<prefix>/bin) has the package's database in <prefix>/share.
    const std::string installed = parent + "/" + kInstalledDatabase;
    if (access(besideTools.c_str(), F_OK) != 0 && access(installed.c_str(), F_OK) == 0)
        return installed;
    return besideTools;
}

}
