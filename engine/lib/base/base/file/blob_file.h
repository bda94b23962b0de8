#pragma once

#include <base/string/string.h>

#include <cstdint>
#include <vector>

namespace tts { namespace engine {

class RootFileSystem;

// One named blob of the resource database, read as a whole. A blob that does
// not exist is an error: resources name only blobs that are delivered.
class BlobFile
{
public:
    BlobFile(const RootFileSystem& rootFileSystem, const String& name);

    void readFileAsByteArray(std::vector<std::uint8_t>& bytes) const;
    // The text without a leading UTF-8 byte order mark.
    void readText(String& out) const;
    // Appends one String per line of the text (without a byte order mark).
    // A line ends at CR or LF; a second CR or LF right after it belongs to
    // the same break, so CR LF ends one line and so does LF LF. Lines are
    // neither decoded nor trimmed.
    void readLines(std::vector<String>& out) const;

private:
    // The bytes and the offset where the text starts, past a byte order mark.
    std::size_t readTextBytes(std::vector<std::uint8_t>& bytes) const;

    const RootFileSystem& m_rootFileSystem;
    String m_name;
};

} }
