#pragma once

#include <string>

namespace veltra {

// The file speech is written to: standard output for "-", else the named
// file, created or emptied. A regular file it opened is removed again when
// it is destroyed before close() succeeded, so that a run that fails leaves
// no partial WAV behind to pass for a whole one.
class SpeechOutputFile
{
public:
    static const char* const kStandardOutput;

    // Throws WavWriteError when the file cannot be opened.
    explicit SpeechOutputFile(const std::string& path);
    ~SpeechOutputFile();

    SpeechOutputFile(const SpeechOutputFile&) = delete;
    SpeechOutputFile& operator=(const SpeechOutputFile&) = delete;

    int descriptor() const { return m_descriptor; }
    // What messages call the output: the quoted path, or "standard output".
    const std::string& name() const { return m_name; }

    // Keeps the file. Throws WavWriteError when closing it reports an error.
    void close();

private:
    std::string m_path;
    std::string m_name;
    int m_descriptor;
    bool m_owned;
    bool m_removeUnlessClosed = false;
};

}
