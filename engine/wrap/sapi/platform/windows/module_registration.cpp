/*
 * Registers and unregisters the module with COM. Registration writes each kRegistryValues entry as
 * a string value, using the module's own path wherever kModulePath appears, then registers the
 * type library held in the module, and stops at the first failure. Unregistration first removes
 * the type library if it is registered, then deletes each entry's key tree, going on after
 * failures and reporting the last one.
 */
#include <sapi/platform/module_registration.h>

#include <sapi/platform/module_file.h>
#include <sapi/platform/windows/windows_api.h>
#include <sapi/registration_data.h>

#include <oleauto.h>

#include <cwchar>
#include <string>

namespace sapi { namespace platform {

namespace {

// The type library is the module's resource 1 of type TYPELIB.
constexpr WORD kTypeLibraryMajorVersion = 1;
// This version pair must match the library's, because QueryPathOfRegTypeLib and UnRegisterTypeLib
// look it up by it.
constexpr WORD kTypeLibraryMinorVersion = 0;

HKEY RootKey(RegistryRoot root)
{
    return root == RR_CLASSES_ROOT ? HKEY_CLASSES_ROOT : HKEY_LOCAL_MACHINE;
}

// The backslash is added only when both parts are non-empty: Joined(L"", L"X") is "X", and
// Joined(L"CLSID", L"") is "CLSID".
std::wstring Joined(const wchar_t* parent, const wchar_t* child)
{
    std::wstring path = parent;
    if (!path.empty() && *child)
        path += L'\\';
    return path + child;
}

HRESULT FromWin32(LSTATUS status)
{
    return status == ERROR_SUCCESS ? S_OK : static_cast<HRESULT>(HRESULT_FROM_WIN32(static_cast<DWORD>(status)));
}

HRESULT WriteValue(const RegistryValue& value, const std::wstring& modulePath)
{
    HKEY key = nullptr;
    // For example, parent "CLSID", the class key and subKey "InprocServer32" give
    // "CLSID\{class}\InprocServer32".
    const std::wstring path = Joined(Joined(value.parent, value.key).c_str(), value.subKey);
    LSTATUS status = ::RegCreateKeyExW(RootKey(value.root), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                       KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS)
        return FromWin32(status);
    // wcscmp compares contents, so any data spelled like kModulePath receives the path.
    const std::wstring data = std::wcscmp(value.data, kModulePath) == 0 ? modulePath : std::wstring(value.data);
    // An empty name is passed as null to set the key's default value, and the byte count includes
    // the terminating NUL.
    status = ::RegSetValueExW(key, *value.name ? value.name : nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                              static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
    return FromWin32(status);
}

HRESULT RemoveKey(const RegistryValue& value)
{
    const LSTATUS status = ::RegDeleteTreeW(RootKey(value.root), Joined(value.parent, value.key).c_str());
    // Several entries share one key, so after the first deletes the tree the rest find nothing; a
    // missing key therefore counts as removed, which also makes repeated unregistration succeed.
    return status == ERROR_FILE_NOT_FOUND ? S_OK : FromWin32(status);
}

// The type library as this module's build describes it: 32-bit modules
// register theirs as a 32-bit library.
SYSKIND ModuleSysKind()
{
    return sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;
}

}

HRESULT RegisterModule()
{
    const std::wstring modulePath = GetModuleFileName();
    if (modulePath.empty())
        return E_FAIL;
    for (const RegistryValue& value : kRegistryValues)
    {
        const HRESULT result = WriteValue(value, modulePath);
        if (FAILED(result))
            return result;
    }
    ITypeLib* typeLibrary = nullptr;
    // REGKIND_REGISTER loads and registers the library; only the registration is wanted, so the
    // interface is released at once.
    const HRESULT result = ::LoadTypeLibEx(modulePath.c_str(), REGKIND_REGISTER, &typeLibrary);
    if (typeLibrary)
        typeLibrary->Release();
    return result;
}

HRESULT UnregisterModule()
{
    ::GUID libraryId{};
    if (FAILED(::CLSIDFromString(kLibraryIdText, &libraryId)))
        return E_FAIL;
    // A library that is not registered has nothing to take back.
    BSTR registeredPath = nullptr;
    // The registered path only shows that the library is present, and its BSTR is freed unread.
    if (SUCCEEDED(::QueryPathOfRegTypeLib(libraryId, kTypeLibraryMajorVersion, kTypeLibraryMinorVersion,
                                          LOCALE_NEUTRAL, &registeredPath)))
    {
        ::SysFreeString(registeredPath);
        const HRESULT result = ::UnRegisterTypeLib(libraryId, kTypeLibraryMajorVersion, kTypeLibraryMinorVersion,
                                                   LOCALE_NEUTRAL, ModuleSysKind());
        if (FAILED(result))
            return result;
    }
    HRESULT result = S_OK;
    // Every removal is attempted, and the HRESULT of the last failing one is returned.
    for (const RegistryValue& value : kRegistryValues)
    {
        const HRESULT removed = RemoveKey(value);
        if (FAILED(removed))
            result = removed;
    }
    return result;
}

} }
