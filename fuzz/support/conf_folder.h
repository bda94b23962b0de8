#pragma once

#include <sapi/conf_reader.h>
#include <sapi/file_log.h>

#include <string>

namespace veltra { namespace fuzz {

// A folder of the front-end's text files for one fuzz target's process: the
// files are written from the input, and a reader searches the folder alone.
// The front-end's readers take files only, so the input goes through one.
class ConfFolder
{
public:
    ConfFolder();
    ~ConfFolder();
    ConfFolder(const ConfFolder&) = delete;
    ConfFolder& operator=(const ConfFolder&) = delete;

    // Writes the file (such as "ru/dictionary.txt") with these bytes.
    void write(const std::string& name, const std::string& bytes) const;

    // A reader that searches this folder and logs nowhere.
    sapi::ConfReader reader();

    sapi::FileLog& log() { return m_log; }

private:
    std::string m_path;
    sapi::FileLog m_log;
};

} }
