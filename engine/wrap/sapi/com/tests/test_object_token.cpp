/*
 * Answers token queries for tests. QueryInterface hands out the one ISpObjectToken pointer for
 * IUnknown, ISpDataKey and ISpObjectToken. GetStringValue copies a stored value into memory from
 * CoTaskMemAlloc, which the caller then frees.
 */
#include "test_object_token.h"

#include <sperror.h>

#include <cstring>

namespace sapi_com_test {

HRESULT TestObjectToken::QueryInterface(REFIID interfaceId, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(interfaceId, __uuidof(IUnknown)) || IsEqualIID(interfaceId, __uuidof(ISpDataKey))
        || IsEqualIID(interfaceId, __uuidof(ISpObjectToken)))
    {
        *object = static_cast<ISpObjectToken*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT TestObjectToken::GetStringValue(LPCWSTR valueName, LPWSTR* value)
{
    if (!value)
        return E_POINTER;
    *value = nullptr;
    // A null name is looked up as an empty one; *value stays null on every failure.
    const auto found = m_values.find(valueName ? valueName : L"");
    if (found == m_values.end())
        return SPERR_NOT_FOUND;
    // The size includes the terminating NUL: a 3-character value takes 8 bytes where wchar_t is 2
    // bytes.
    const std::size_t bytes = (found->second.size() + 1) * sizeof(wchar_t);
    *value = static_cast<LPWSTR>(::CoTaskMemAlloc(bytes));
    if (!*value)
        return E_OUTOFMEMORY;
    std::memcpy(*value, found->second.c_str(), bytes);
    return S_OK;
}

}
