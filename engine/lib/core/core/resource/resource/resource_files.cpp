/*
 * Returns the RootFileSystem behind a FileSystemInterface by dynamic_cast, and asserts when the
 * file system is any other kind.
 */
#include <core/resource/resource/resource_files.h>

#include <base/assert.h>
#include <base/file/root_file_system.h>

namespace tts { namespace engine {

const RootFileSystem& rootFileSystem(const FileSystemInterface& fileSystem)
{
    const RootFileSystem* root = dynamic_cast<const RootFileSystem*>(&fileSystem);
    TTS_ASSERT(root && "Resources read from the resource database.");
    return *root;
}

} }
