#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace veltra {

// A command line the tool cannot act on: reported with a usage line, exit 2.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The value after the option arguments[i], which takes one; i moves onto
// it. Throws UsageError when the option is the last argument.
const std::string& optionValue(const std::vector<std::string>& arguments, std::size_t& i);

// `text` read whole as a decimal integer from `min` to `max` (an optional
// "-", then digits: no blanks, no "+", no other bases). False for anything
// else, `value` then unchanged.
bool readInteger(std::string_view text, long long min, long long max, long long& value);

// The value of `option` as an integer from `min` to `max`; UsageError naming
// the option and the range otherwise.
long long integerOption(const std::string& option, const std::string& text, long long min, long long max);

// The installed package's database, relative to the installation prefix.
constexpr const char* kInstalledDatabase = "share/veltra/resources.db";

// The folder of the running program, without a separator at the end.
std::string executableFolder();

// The executable's folder's parent + "/resources.db": the database the build
// puts beside its tools (<build>/resources.db for <build>/bin/TOOL),
// whatever the working directory is; when there is none there but the
// package's database is installed beside the tool (<prefix>/bin/TOOL and
// <prefix>/share/veltra/resources.db), that one.
std::string defaultDatabasePath();

}
