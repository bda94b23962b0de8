#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace tts { namespace engine { namespace test {

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes. Paths are UTF-8 on every platform
// and end names with the platform's separator.
class TemporaryDirectory
{
public:
    TemporaryDirectory()
    {
        const std::filesystem::path root = std::filesystem::temp_directory_path();
        std::random_device random;
        // A name another directory already has is drawn again.
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt)
        {
            const std::filesystem::path candidate = root / ("veltra-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate))
                m_path = candidate.u8string() + kSeparator;
        }
        if (m_path.empty())
            throw std::runtime_error("Cannot create a temporary directory.");
    }

    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    ~TemporaryDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::u8path(m_path), ignored);
    }

    // The directory's path, ending in a separator.
    const std::string& path() const { return m_path; }

    std::string filePath(const std::string& name) const { return m_path + name; }

    void writeFile(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(std::filesystem::u8path(filePath(name)), std::ios::binary) << bytes;
    }

    // Makes the directory `name` inside this one; its path, ending in a separator.
    std::string makeDirectory(const std::string& name) const
    {
        std::filesystem::create_directory(std::filesystem::u8path(filePath(name)));
        return filePath(name) + kSeparator;
    }

private:
    static constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

    std::string m_path;
};

} } }
