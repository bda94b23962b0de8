/*
 * Reads the module's settings line by line into a ModuleConfig that starts from its defaults. Each
 * line's first word is the setting name and valueOf gives the rest; a later line for the same name
 * wins. Unknown names and bad block lengths become problems naming their line, and the setting
 * keeps its earlier value.
 */
#include <sd-veltra/module_config.h>

#include <fstream>
#include <sstream>

namespace veltra {

namespace {

constexpr unsigned kShortestBlockMs = 10;
constexpr unsigned kLongestBlockMs = 100;

// The value after the name: blanks around it and one pair of double quotes
// taken off.
std::string valueOf(std::istringstream& line)
{
    std::string value;
    // std::ws skips the blanks after the name; trailing spaces, tabs and a carriage return from a
    // CRLF file go before the quote check, so a quoted value with trailing blanks still loses its
    // quotes.
    std::getline(line >> std::ws, value);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
        value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

bool readBlockLength(const std::string& value, unsigned& blockLengthMs)
{
    std::size_t end = 0;
    unsigned long ms = 0;
    try
    {
        ms = std::stoul(value, &end);
    }
    catch (const std::exception&)
    {
        return false;
    }
    // The whole value must be the number, within 10 to 100: "50ms" stops parsing at 2 and is
    // refused, as is 150.
    if (end != value.size() || ms < kShortestBlockMs || ms > kLongestBlockMs)
        return false;
    blockLengthMs = static_cast<unsigned>(ms);
    return true;
}

}

ModuleConfig readModuleConfig(const std::string& path, const std::string& defaultDatabase)
{
    ModuleConfig config;
    config.database = defaultDatabase;
    std::ifstream file(path);
    if (!file)
    {
        config.problems.push_back("cannot open '" + path + "'; the defaults apply");
        return config;
    }
    std::string text;
    for (unsigned number = 1; std::getline(file, text); ++number)
    {
        std::istringstream line(text);
        std::string name;
        // Blank lines and lines whose first word starts with # are skipped, while the counter
        // still advances so problems name the file's real line.
        if (!(line >> name) || name[0] == '#')
            continue;
        const std::string value = valueOf(line);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (name == "VeltraDatabase")
            config.database = value;
        else if (name == "VeltraDefaultVoice")
            config.defaultVoice = value;
        else if (name == "VeltraLogFile")
            config.logFile = value;
        else if (name == "VeltraBlockLength")
        {
            if (!readBlockLength(value, config.blockLengthMs))
                config.problems.push_back(where + "VeltraBlockLength needs 10 to 100 (milliseconds), not '" + value +
                                          "'");
        }
        else
            config.problems.push_back(where + "unknown setting '" + name + "'");
    }
    return config;
}

}
