/*
 * Test helpers that load a private copy of the module and build the runtime's input. LoadedModule
 * copies the module and the database into a fresh temporary folder, loads the copy and reaches its
 * exports by name. Its destructor frees the library before deleting the files and the folder.
 * Fragments keeps each text in a deque so earlier strings stay put as more are added. First links
 * the records only when asked, after the vector has stopped growing.
 */
#include "module_host.h"

#include <gtest/gtest.h>

#include <atomic>

namespace sapi_com_test {

const CLSID kEngineClassId = {0x2729BE72, 0x7624, 0x4414, {0xAC, 0x22, 0xD4, 0xD8, 0x5D, 0xAD, 0x73, 0x99}};
const GUID kWaveFormatExId = {0xC31ADBAE, 0x527F, 0x4FF5, {0xA2, 0x30, 0xF6, 0x2B, 0xB6, 0x1F, 0xF7, 0x0C}};

namespace {

constexpr wchar_t kModuleName[] = L"orvane_veltra.dll";

std::wstring NewFolder()
{
    static std::atomic<int> counter{0};
    wchar_t temp[MAX_PATH + 1] = {};
    ::GetTempPathW(MAX_PATH + 1, temp);
    // The process id and a per-process counter give each test, and each concurrent test process, a
    // folder of its own.
    const std::wstring folder = std::wstring(temp) + L"veltra-модуль-" + std::to_wstring(::GetCurrentProcessId()) + L"-"
                              + std::to_wstring(++counter) + L"\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

template <typename Function>
Function EntryPoint(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}

std::wstring ProgramFolder()
{
    wchar_t path[32768] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, 32768);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::wstring WidePath(const char* path)
{
    // Wine shows the Linux root as drive Z:.
    const std::string windowsPath = path[0] == '/' ? std::string("Z:") + path : std::string(path);
    path = windowsPath.c_str();
    // The first call returns the length including the terminator, for example 6 for "a/b.c". The
    // string is sized to that, and the terminator is trimmed afterwards.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, path, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, path, -1, &wide[0], length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

LoadedModule::LoadedModule(const std::wstring& database) : m_folder(NewFolder())
{
    // These checks use EXPECT, not ASSERT, because an ASSERT cannot end a test from inside a
    // constructor.
    EXPECT_TRUE(::CopyFileW((ProgramFolder() + kModuleName).c_str(), (m_folder + kModuleName).c_str(), FALSE));
    EXPECT_TRUE(::CopyFileW(database.c_str(), (m_folder + L"resources.db").c_str(), FALSE));
    m_module = ::LoadLibraryW((m_folder + kModuleName).c_str());
    EXPECT_NE(m_module, nullptr) << "error " << ::GetLastError();
}

LoadedModule::~LoadedModule()
{
    if (m_module)
        ::FreeLibrary(m_module);
    ::DeleteFileW((m_folder + kModuleName).c_str());
    ::DeleteFileW((m_folder + L"resources.db").c_str());
    ::RemoveDirectoryW(m_folder.c_str());
}

HRESULT LoadedModule::GetClassObject(REFCLSID classId, REFIID interfaceId, void** object) const
{
    using GetClassObjectFunction = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, LPVOID*);
    const auto function = EntryPoint<GetClassObjectFunction>(m_module, "DllGetClassObject");
    // A missing export yields E_FAIL instead of a call through a null pointer.
    return function ? function(classId, interfaceId, object) : E_FAIL;
}

HRESULT LoadedModule::CanUnloadNow() const
{
    using CanUnloadNowFunction = HRESULT(STDAPICALLTYPE*)();
    const auto function = EntryPoint<CanUnloadNowFunction>(m_module, "DllCanUnloadNow");
    return function ? function() : E_FAIL;
}

ISpTTSEngine* LoadedModule::CreateEngine() const
{
    IClassFactory* factory = nullptr;
    if (FAILED(GetClassObject(kEngineClassId, __uuidof(IClassFactory), reinterpret_cast<void**>(&factory))))
        return nullptr;
    ISpTTSEngine* engine = nullptr;
    // The module's factory clears the out pointer first, so engine stays null when CreateInstance
    // fails. Only the engine reference outlives this method.
    factory->CreateInstance(nullptr, __uuidof(ISpTTSEngine), reinterpret_cast<void**>(&engine));
    factory->Release();
    return engine;
}

Fragments& Fragments::Speak(const std::wstring& text, LONG rate, ULONG volume, LONG pitch)
{
    return Add(SPVA_Speak, text, rate, volume, pitch, 0);
}

Fragments& Fragments::SpellOut(const std::wstring& text)
{
    return Add(SPVA_SpellOut, text, 0, 100, 0, 0);
}

Fragments& Fragments::Silence(ULONG milliseconds)
{
    return Add(SPVA_Silence, L"", 0, 100, 0, milliseconds);
}

Fragments& Fragments::Bookmark(const std::wstring& name)
{
    return Add(SPVA_Bookmark, name, 0, 100, 0, 0);
}

// Each record points at its own text in the deque. pNext and ulTextSrcOffset are filled in later
// by First.
Fragments& Fragments::Add(SPVACTIONS action, const std::wstring& text, LONG rate, ULONG volume, LONG pitch, ULONG silence)
{
    m_texts.push_back(text);
    SPVTEXTFRAG fragment{};
    fragment.State.eAction = action;
    fragment.State.RateAdj = rate;
    fragment.State.Volume = volume;
    fragment.State.PitchAdj.MiddleAdj = pitch;
    fragment.State.SilenceMSecs = silence;
    fragment.pTextStart = m_texts.back().c_str();
    fragment.ulTextLen = static_cast<ULONG>(m_texts.back().size());
    m_fragments.push_back(fragment);
    return *this;
}

const SPVTEXTFRAG* Fragments::First()
{
    // Offsets count the texts one after another. For "Раз два." (8 units) followed by the bookmark
    // "17", the second fragment's offset is 8. Pointers are set again here because the vector, or
    // a copy of the whole object, may have moved the records since Add.
    ULONG offset = 0;
    for (std::size_t i = 0; i < m_fragments.size(); ++i)
    {
        m_fragments[i].pNext = i + 1 < m_fragments.size() ? &m_fragments[i + 1] : nullptr;
        m_fragments[i].pTextStart = m_texts[i].c_str();
        m_fragments[i].ulTextSrcOffset = offset;
        offset += m_fragments[i].ulTextLen;
    }
    return m_fragments.empty() ? nullptr : &m_fragments.front();
}

}
