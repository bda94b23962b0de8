#pragma once

#include <sapi/platform/guid.h>

namespace sapi {

// What the module registers: the engine class, its ProgIDs and type
// library, and one voice token per language. A platform that keeps classes
// and voices in a registry writes these values on registration; here the
// voice tokens are made from them (see VoiceToken).

constexpr platform::CLSID kClassId = {0x2729BE72, 0x7624, 0x4414, {0xAC, 0x22, 0xD4, 0xD8, 0x5D, 0xAD, 0x73, 0x99}};
// kClassId in the registry's form.
constexpr const wchar_t kClassIdText[] = L"{2729BE72-7624-4414-AC22-D4D85DAD7399}";
constexpr const wchar_t kLibraryIdText[] = L"{38F0D1CE-1822-49FB-AD06-18EBCA27EAC8}";

// Stands for the module's path in the values.
constexpr const wchar_t kModulePath[] = L"%MODULE%";

constexpr const wchar_t kVoiceTokensKey[] = L"SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens";
constexpr const wchar_t kRussianVoiceToken[] = L"TTS_ORVANE_RU-RU_VELTRA";
constexpr const wchar_t kBelarusianVoiceToken[] = L"TTS_ORVANE_BE-BY_Veltra";

enum RegistryRoot
{
    RR_CLASSES_ROOT,
    RR_LOCAL_MACHINE
};

// One value: registration creates `key` below `parent` and the value in
// `subKey` of it; unregistration removes `key` with everything in it and
// never `parent`.
struct RegistryValue
{
    RegistryRoot root;
    const wchar_t* parent;
    const wchar_t* key;
    const wchar_t* subKey;  // "" for `key` itself
    const wchar_t* name;    // "" for the key's default value
    const wchar_t* data;
};

inline constexpr RegistryValue kRegistryValues[] = {
    {RR_CLASSES_ROOT, L"", L"Orvane.VeltraTts.1", L"", L"", L"OrvaneVeltraTtsClass"},
    {RR_CLASSES_ROOT, L"", L"Orvane.VeltraTts.1", L"CLSID", L"", kClassIdText},
    {RR_CLASSES_ROOT, L"", L"Orvane.VeltraTts", L"", L"", L"OrvaneVeltraTtsClass"},
    {RR_CLASSES_ROOT, L"", L"Orvane.VeltraTts", L"CLSID", L"", kClassIdText},
    {RR_CLASSES_ROOT, L"", L"Orvane.VeltraTts", L"CurVer", L"", L"Orvane.VeltraTts.1"},
    {RR_CLASSES_ROOT, L"CLSID", kClassIdText, L"", L"", L"OrvaneVeltraTtsClass"},
    {RR_CLASSES_ROOT, L"CLSID", kClassIdText, L"ProgID", L"", L"Orvane.VeltraTts.1"},
    {RR_CLASSES_ROOT, L"CLSID", kClassIdText, L"VersionIndependentProgID", L"", L"Orvane.VeltraTts"},
    {RR_CLASSES_ROOT, L"CLSID", kClassIdText, L"InprocServer32", L"", kModulePath},
    {RR_CLASSES_ROOT, L"CLSID", kClassIdText, L"InprocServer32", L"ThreadingModel", L"Both"},
    {RR_CLASSES_ROOT, L"CLSID", kClassIdText, L"TypeLib", L"", kLibraryIdText},

    {RR_LOCAL_MACHINE, kVoiceTokensKey, kRussianVoiceToken, L"", L"", L"Orvane Veltra (Russian)"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kRussianVoiceToken, L"", L"409", L"Orvane_Veltra_Russian"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kRussianVoiceToken, L"", L"419", L"Orvane_Veltra_Russian"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kRussianVoiceToken, L"", L"423", L"Orvane_Veltra_Russian"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kRussianVoiceToken, L"", L"CLSID", kClassIdText},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kRussianVoiceToken, L"", L"VoiceName", L"Veltra Russian"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kRussianVoiceToken, L"", L"Lang", L"ru"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kRussianVoiceToken, L"Attributes", L"Name", L"Veltra Russian"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kRussianVoiceToken, L"Attributes", L"Gender", L"Female"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kRussianVoiceToken, L"Attributes", L"Age", L"Adult"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kRussianVoiceToken, L"Attributes", L"Vendor", L"Orvane community"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kRussianVoiceToken, L"Attributes", L"Language", L"419"},

    {RR_LOCAL_MACHINE, kVoiceTokensKey, kBelarusianVoiceToken, L"", L"", L"Orvane Veltra (Belarussian)"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kBelarusianVoiceToken, L"", L"409", L"Orvane_Veltra_Belarussian"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kBelarusianVoiceToken, L"", L"419", L"Orvane_Veltra_Belarussian"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kBelarusianVoiceToken, L"", L"423", L"Orvane_Veltra_Belarussian"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kBelarusianVoiceToken, L"", L"CLSID", kClassIdText},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kBelarusianVoiceToken, L"", L"VoiceName", L"Veltra Belarussian"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kBelarusianVoiceToken, L"", L"Lang", L"be"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kBelarusianVoiceToken, L"Attributes", L"Name", L"Veltra Belarussian"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kBelarusianVoiceToken, L"Attributes", L"Gender", L"Female"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kBelarusianVoiceToken, L"Attributes", L"Age", L"Adult"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kBelarusianVoiceToken, L"Attributes", L"Vendor", L"Orvane community"},
    {RR_LOCAL_MACHINE, kVoiceTokensKey, kBelarusianVoiceToken, L"Attributes", L"Language", L"423"},
};

}
