#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tts { namespace engine { namespace test {

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TemporaryDirectory
{
public:
    TemporaryDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltra-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot create a temporary directory.");
        m_path = pattern + "/";
    }

    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    ~TemporaryDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    // The directory's path, ending in a separator.
    const std::string& path() const { return m_path; }

    std::string filePath(const std::string& name) const { return m_path + name; }

    void writeFile(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(filePath(name), std::ios::binary) << bytes;
    }

private:
    std::string m_path;
};

} } }
