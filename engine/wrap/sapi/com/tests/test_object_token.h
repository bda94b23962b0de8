/*
 * Declares a test token holding a fixed map of string values. It answers only QueryInterface,
 * reference counting and GetStringValue; every other data-key and token method returns E_NOTIMPL.
 * References lets a test check that the count is back at its starting 1 once the engine has
 * released what it took.
 */
#pragma once

#include <sapi/com/speech_engine_interfaces.h>

#include <atomic>
#include <map>
#include <string>

namespace sapi_com_test {

// A voice token as the speech runtime makes one from the registry: it
// answers the string values it was given and nothing else.
class TestObjectToken final : public ISpObjectToken
{
public:
    // The map is moved in and is const from then on, so lookups never change it.
    explicit TestObjectToken(std::map<std::wstring, std::wstring> values) : m_values(std::move(values)) {}
    ~TestObjectToken() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    // Returns the new count, as Release does.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    // The token lives on the test's stack: the count only shows that the
    // engine releases what it takes.
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; }
    // Reads the count without changing it; 1 means nothing beyond the test's own reference is
    // outstanding.
    ULONG References() const { return m_references; }

    HRESULT STDMETHODCALLTYPE GetStringValue(LPCWSTR valueName, LPWSTR* value) override;

    // From here on every method fails with E_NOTIMPL. Code that asks for binary data, DWORD
    // values, subkeys, an id, a category or a new instance gets a failure, not data.
    HRESULT STDMETHODCALLTYPE SetData(LPCWSTR, ULONG, const BYTE*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetData(LPCWSTR, ULONG*, BYTE*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetStringValue(LPCWSTR, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetDWORD(LPCWSTR, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetDWORD(LPCWSTR, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OpenKey(LPCWSTR, ISpDataKey**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CreateKey(LPCWSTR, ISpDataKey**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeleteKey(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeleteValue(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumKeys(ULONG, LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumValues(ULONG, LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetId(LPCWSTR, LPCWSTR, WINBOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetId(LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCategory(ISpObjectTokenCategory**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, DWORD, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetStorageFileName(REFCLSID, LPCWSTR, LPCWSTR, ULONG, LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RemoveStorageFileName(REFCLSID, LPCWSTR, WINBOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Remove(const CLSID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE IsUISupported(LPCWSTR, void*, ULONG, IUnknown*, WINBOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DisplayUI(HWND, LPCWSTR, LPCWSTR, void*, ULONG, IUnknown*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE MatchesAttributes(LPCWSTR, WINBOOL*) override { return E_NOTIMPL; }

private:
    const std::map<std::wstring, std::wstring> m_values;
    // Atomic, so AddRef and Release from different threads keep the count exact; it starts at 1
    // for the test's own reference.
    std::atomic<ULONG> m_references{1};
};

}
