/*
 * Reads one named blob of the resource database through the root file system's readBlob and throws
 * DataError when it is absent. It also turns the blob's bytes into text. readTextBytes finds where
 * the text starts past a byte order mark. readText copies the rest into one String, and readLines
 * cuts the rest at line breaks.
 */
#include <base/file/blob_file.h>

#include <base/data_error.h>
#include <base/file/root_file_system.h>
#include <base/log/log.h>

namespace tts { namespace engine {

namespace {

bool isLineBreak(std::uint8_t byte)
{
    return byte == '\r' || byte == '\n';
}

}

BlobFile::BlobFile(const RootFileSystem& rootFileSystem, const String& name)
    : m_rootFileSystem(rootFileSystem)
    , m_name(name, rootFileSystem.allocator())
{
}

void BlobFile::readFileAsByteArray(std::vector<std::uint8_t>& bytes) const
{
    if (!m_rootFileSystem.readBlob(m_name, bytes))
    {
        // A missing blob is logged by its name only; the DataError thrown next names the database
        // path as well.
        LogWriter(m_rootFileSystem.allocator(), SEVERITY_ERROR, "Base") << "No blob resource with '" << m_name << "' name was found.";
        throw DataError("The resource database '" + m_rootFileSystem.databasePath() + "' has no blob '" + std::string(m_name.view())
                        + "'.");
    }
}

std::size_t BlobFile::readTextBytes(std::vector<std::uint8_t>& bytes) const
{
    readFileAsByteArray(bytes);
    const bool hasByteOrderMark = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
    return hasByteOrderMark ? 3 : 0;
}

void BlobFile::readText(String& out) const
{
    std::vector<std::uint8_t> bytes;
    const std::size_t start = readTextBytes(bytes);
    out.clear();
    out += std::string_view(reinterpret_cast<const char*>(bytes.data()) + start, bytes.size() - start);
}

void BlobFile::readLines(std::vector<String>& out) const
{
    std::vector<std::uint8_t> bytes;
    std::size_t i = readTextBytes(bytes);
    const char* text = reinterpret_cast<const char*>(bytes.data());
    while (i < bytes.size())
    {
        std::size_t end = i;
        while (end < bytes.size() && !isLineBreak(bytes[end]))
            ++end;
        out.emplace_back(text + i, end - i, m_rootFileSystem.allocator());
        // Steps past the break that ended the line and one more break byte after it. For
        // "a\r\n\nb" the lines are "a", "" and "b". A text ending in a break gives no empty last
        // line.
        i = end + 1;
        if (i < bytes.size() && isLineBreak(bytes[i]))
            ++i;
    }
}

} }
