#pragma once

#include <core/processor/acoustic/tools/loaded_voice.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;

// The bytes of one HTS voice file, read whole from the blob named by the
// parameter "path" when the resource is built, and the voice loaded from
// them into a synthesiser, which every processor made with the resource
// shares (one speaks at a time).
class VoiceResource : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_VOICE;

    VoiceResource(AllocatorBase& allocator, const char* name, ResourceManager& resources, FileSystemInterface& fileSystem,
                  const DataBranch& parameters);

    const std::uint8_t* getData() const { return m_data.data(); }
    std::size_t getSize() const { return m_data.size(); }

    // The voice in its synthesiser, loaded on the first call; later calls
    // get the same outcome, success or failure, unless the failure was one
    // of the moment (LoadedVoice::mayLoadLater), which is tried again.
    const labToSpeech::LoadedVoice& loadedVoice();

private:
    std::vector<std::uint8_t> m_data;
    std::optional<labToSpeech::LoadedVoice> m_loadedVoice;
};

using VoiceResourceRunTime = ResourceRunTimeOf<VoiceResource>;

} }
