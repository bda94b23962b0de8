#include <sapi/platform/module_file.h>

#include <sapi/platform/path.h>
#include <sapi/platform/windows/windows_api.h>

#include <vector>

namespace sapi { namespace platform {

namespace {

// The full path of `module` (null for the process's executable); "" when
// the system cannot tell it. Paths may be longer than MAX_PATH: the buffer
// grows until the path fits.
std::wstring FileNameOf(HMODULE module)
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;)
    {
        const DWORD length = ::GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return std::wstring();
        if (length < buffer.size())
            return std::wstring(buffer.data(), length);
        if (buffer.size() >= 32768)
            return std::wstring();
        buffer.resize(buffer.size() * 2);
    }
}

}

std::wstring GetModuleFileName()
{
    HMODULE module = nullptr;
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCWSTR>(&GetModuleFolder), &module))
        return std::wstring();
    return FileNameOf(module);
}

std::wstring GetModuleFolder()
{
    return FolderOf(GetModuleFileName());
}

std::wstring GetProcessFileName()
{
    return FileNameOf(nullptr);
}

} }
