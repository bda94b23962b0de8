/*
 * Finds the binary that holds this code by asking the dynamic linker which loaded object contains
 * GetModuleFileName, then resolves that path. The executable itself is found through
 * /proc/self/exe.
 */
#include <sapi/platform/module_file.h>

#include <sapi/platform/path.h>
#include <sapi/platform/wide_string.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace sapi { namespace platform {

namespace {

std::wstring RealPath(const char* path)
{
    // realpath with a null buffer allocates its result with malloc, which is why free is the
    // deleter; a path it cannot resolve gives "".
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path, nullptr), &std::free);
    return resolved ? Utf8ToWide(resolved.get()) : std::wstring();
}

}

std::wstring GetModuleFileName()
{
    Dl_info info;
    link_map* map = nullptr;
    // This function's own address lies in the object that holds the front-end, so its link map
    // entry names that object.
    if (!dladdr1(reinterpret_cast<void*>(&GetModuleFileName), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !map)
        return std::wstring();
    // The executable's own entry has no name (dladdr reports argv[0] for it,
    // which may be relative or wrong).
    if (map->l_name[0] == '\0')
        return GetProcessFileName();
    return RealPath(map->l_name);
}

std::wstring GetModuleFolder()
{
    return FolderOf(GetModuleFileName());
}

std::wstring GetProcessFileName()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where /proc/self/exe cannot be read, the error gives "".
    return error ? std::wstring() : Utf8ToWide(path.string());
}

} }
