#pragma once

#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;

// The bytes of one HTS voice file, read whole from the blob named by the
// parameter "path" when the resource is built. The synthesiser loads its
// voice from them.
class VoiceResource : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_VOICE;

    VoiceResource(AllocatorBase& allocator, const char* name, ResourceManager& resources, FileSystemInterface& fileSystem,
                  const DataBranch& parameters);

    const std::uint8_t* getData() const { return m_data.data(); }
    std::size_t getSize() const { return m_data.size(); }

private:
    std::vector<std::uint8_t> m_data;
};

using VoiceResourceRunTime = ResourceRunTimeOf<VoiceResource>;

} }
