/*
 * A file system for dictionaries whose reads return blobs taken from the fuzz input rather than
 * files, plus the input's lookup words as engine strings.
 */
#include "input_resource.h"

#include <algorithm>

namespace veltra { namespace fuzz {

namespace {

// An empty database of no file, for the constructor; no query reaches it.
tts::engine::DataBranch memoryDatabase()
{
    tts::engine::DataBranch construction(engineAllocator());
    construction.appendLeaf("ConnectionString").value = ":memory:";
    return construction;
}

}

InputFileSystem::InputFileSystem(std::vector<std::string> blobs)
    : RootFileSystem(engineAllocator(), memoryDatabase())
    , m_blobs(std::move(blobs))
{
}

bool InputFileSystem::readBlob(const tts::engine::String&, std::vector<std::uint8_t>& bytes) const
{
    // Each read takes the next blob whatever name is asked for; once they run out, the last is
    // repeated, so two blobs give the first, then the second, second and so on.
    const std::string& blob = m_blobs[std::min(m_read++, m_blobs.size() - 1)];
    bytes.assign(blob.begin(), blob.end());
    return true;
}

tts::engine::dictionary::WordList engineWordsOf(const std::string& bytes)
{
    tts::engine::dictionary::WordList words;
    for (const std::string& word : lookupWordsOf(bytes))
        words.emplace_back(word.c_str(), engineAllocator());
    return words;
}

} }
