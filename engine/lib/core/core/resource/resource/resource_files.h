#pragma once

namespace tts { namespace engine {

class FileSystemInterface;
class RootFileSystem;

// The resource database behind the file system a resource was built with:
// blobs and dictionary tables are read through it. Any other file system
// fails an assertion.
const RootFileSystem& rootFileSystem(const FileSystemInterface& fileSystem);

} }
