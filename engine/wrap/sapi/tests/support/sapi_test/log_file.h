#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sapi { namespace test {

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The lines of a file, without their line feeds.
inline std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// The messages of a log file: its lines after the header line.
inline std::vector<std::string> LogMessages(const std::string& path)
{
    std::vector<std::string> lines = ReadLines(path);
    if (!lines.empty())
        lines.erase(lines.begin());
    return lines;
}

} }
