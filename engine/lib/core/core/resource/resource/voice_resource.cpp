/*
 * Builds a voice resource by reading the whole blob named by "path" into memory, then loads the
 * voice from those bytes on request.
 */
#include <core/resource/resource/voice_resource.h>

#include <base/file/blob_file.h>
#include <core/resource/resource/resource_files.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

VoiceResource::VoiceResource(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                             FileSystemInterface& fileSystem, const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
{
    BlobFile(rootFileSystem(fileSystem), parameters::text(parameters, "path")).readFileAsByteArray(m_data);
}

const labToSpeech::LoadedVoice& VoiceResource::loadedVoice()
{
    // Loads again only when nothing is held yet or the held failure may pass later; emplace
    // replaces the previous LoadedVoice.
    if (!m_loadedVoice || m_loadedVoice->mayLoadLater())
    {
        m_loadedVoice.emplace(allocator(), m_data.data(), m_data.size());
    }
    return *m_loadedVoice;
}

} }
