/*
 * Gives a fuzz process a temporary folder of its own. Input bytes become files there for a
 * ConfReader to search, and the folder is removed when the object goes.
 */
#include "conf_folder.h"

#include <sapi/platform/wide_string.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace veltra { namespace fuzz {

namespace {

std::string makeFolder()
{
    const char* temporary = std::getenv("TMPDIR");
    // TMPDIR if set and non-empty, else /tmp; mkdtemp replaces the six X with a unique name and
    // creates the folder.
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/veltra-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the fuzz input");
    // The trailing slash lets file names be appended directly.
    return pattern + "/";
}

}

ConfFolder::ConfFolder() : m_path(makeFolder()), m_log(m_path + "unused.log")
{
}

ConfFolder::~ConfFolder()
{
    std::error_code ignored;
    // Errors are ignored so that the destructor never throws.
    std::filesystem::remove_all(m_path, ignored);
}

void ConfFolder::write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path path = m_path + name;
    // Makes parent folders so that nested names such as "ru/dictionary.txt" can be written.
    std::filesystem::create_directories(path.parent_path());
    // trunc makes each input replace the whole previous file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

sapi::ConfReader ConfFolder::reader()
{
    sapi::ConfReader reader(m_log);
    reader.AddFolder(sapi::platform::Utf8ToWide(m_path));
    return reader;
}

} }
