#pragma once

#include <base/handle_manager.h>

#include <cstddef>
#include <cstdint>

namespace tts { namespace engine {

// Where a seek offset counts from.
enum SeekOrigin
{
    SO_BEGIN = 1,
    SO_CURRENT = 2,
    SO_END = 3
};

// The engine's view of a store of files. Resources read through it and never
// touch host files directly. A handle of 0 names no file.
class FileSystemInterface
{
public:
    virtual ~FileSystemInterface() = default;

    virtual bool exists(const char* path) const = 0;
    virtual Handle open(const char* path) = 0;
    virtual void close(Handle file) = 0;
    // Both return the number of whole items of `size` bytes transferred.
    virtual std::size_t read(Handle file, void* buffer, std::size_t size, std::size_t count) = 0;
    virtual std::size_t write(Handle file, const void* buffer, std::size_t size, std::size_t count) = 0;
    virtual long tell(Handle file) = 0;
    virtual void seek(Handle file, std::int32_t offset, SeekOrigin origin) = 0;
};

} }
