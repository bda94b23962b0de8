#pragma once

#include "fuzz_environment.h"
#include "fuzz_input.h"

#include <base/data_branch.h>
#include <base/exception.h>
#include <base/file/root_file_system.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource_manager.h>

#include <cstddef>
#include <cstdint>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace veltra { namespace fuzz {

// A resource database whose blobs are the fuzz input: the first blob a
// resource reads is the first piece, the next one the second, and so on
// (the last piece answers every later read). Its tables hold no row.
class InputFileSystem : public tts::engine::RootFileSystem
{
public:
    explicit InputFileSystem(std::vector<std::string> blobs);

    bool readBlob(const tts::engine::String& name, std::vector<std::uint8_t>& bytes) const override;
    bool findStress(const tts::engine::String&, const tts::engine::String&, int&) const override { return false; }
    bool findReplacement(const tts::engine::String&, const tts::engine::String&, tts::engine::String&) const override
    {
        return false;
    }
    bool containsValue(const tts::engine::String&, const tts::engine::String&) const override { return false; }
    void checkTable(const tts::engine::String&) const override {}

private:
    std::vector<std::string> m_blobs;
    mutable std::size_t m_read = 0;
};

// Parameter leaves of a resource, as (leaf name, text) pairs.
using Leaves = std::initializer_list<std::pair<const char*, const char*>>;

// Resources built from the fuzz input as the configuration builds them.
class InputResources
{
public:
    explicit InputResources(std::vector<std::string> blobs) : m_fileSystem(std::move(blobs)) {}

    // A resource of class T, kept by this object; null when the engine
    // refuses the data (its documented failure).
    template <typename T>
    T* load(Leaves leaves)
    {
        tts::engine::AllocatorBase& allocator = engineAllocator();
        tts::engine::DataBranch parameters(allocator);
        for (const auto& leaf : leaves)
            parameters.appendLeaf(leaf.first).value = leaf.second;
        try
        {
            auto resource = std::make_shared<T>(allocator, "Fuzzed", m_resources, m_fileSystem, parameters);
            m_resource = resource;
            return resource.get();
        }
        catch (const tts::engine::Exception&)
        {
            return nullptr;
        }
    }

private:
    InputFileSystem m_fileSystem;
    tts::engine::ResourceManager m_resources{engineAllocator()};
    std::shared_ptr<void> m_resource;
};

// The words of lookupWordsOf as the engine's strings.
tts::engine::dictionary::WordList engineWordsOf(const std::string& bytes);

// One fuzz input for a dictionary of class T: the input, cut into `blobs`
// pieces, is its data; when the engine accepts it, `lookUp` gets the
// dictionary and words to look up in it.
template <typename T, typename LookUp>
int fuzzDictionary(const std::uint8_t* data, std::size_t size, std::size_t blobs, Leaves leaves, LookUp lookUp)
{
    const std::string bytes = bytesOf(data, size);
    InputResources resources(piecesOf(bytes, blobs));
    if (const T* dictionary = resources.load<T>(leaves))
        lookUp(*dictionary, engineWordsOf(bytes));
    return 0;
}

} }
