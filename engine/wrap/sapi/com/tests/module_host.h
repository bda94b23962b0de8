#pragma once

#include <sapi/com/speech_engine_interfaces.h>

#include <deque>
#include <string>
#include <vector>

namespace sapi_com_test {

// The module loaded as the speech runtime loads it: from a folder of its
// own (whose name has Cyrillic letters, as a user's folders may), with the
// database beside it.
class LoadedModule
{
public:
    // Copies the module built beside the test program and `database` into a
    // new folder and loads the copy. Fails the test when it cannot.
    explicit LoadedModule(const std::wstring& database);
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    ~LoadedModule();

    const std::wstring& Folder() const { return m_folder; }

    HRESULT GetClassObject(REFCLSID classId, REFIID interfaceId, void** object) const;
    HRESULT CanUnloadNow() const;

    // A new engine object from the module's class factory, with its
    // ISpTTSEngine reference; null when the factory fails.
    ISpTTSEngine* CreateEngine() const;

private:
    std::wstring m_folder;
    HMODULE m_module = nullptr;
};

// The engine class of the module.
extern const CLSID kEngineClassId;
// SPDFID_WaveFormatEx, which mingw-w64 declares but does not define.
extern const GUID kWaveFormatExId;

// A fragment list as the runtime builds one from a host's text.
class Fragments
{
public:
    Fragments& Speak(const std::wstring& text, LONG rate = 0, ULONG volume = 100, LONG pitch = 0);
    Fragments& SpellOut(const std::wstring& text);
    Fragments& Silence(ULONG milliseconds);
    Fragments& Bookmark(const std::wstring& name);

    // The first fragment, the others linked behind it.
    const SPVTEXTFRAG* First();

private:
    Fragments& Add(SPVACTIONS action, const std::wstring& text, LONG rate, ULONG volume, LONG pitch, ULONG silence);

    std::deque<std::wstring> m_texts;
    std::vector<SPVTEXTFRAG> m_fragments;
};

// The UTF-16 path of the test program's folder, ending in a backslash.
std::wstring ProgramFolder();

// `path` (UTF-8; a Linux path when the tests run under Wine, which shows
// the Linux root as drive Z:) as a wide Windows path.
std::wstring WidePath(const char* path);

}
