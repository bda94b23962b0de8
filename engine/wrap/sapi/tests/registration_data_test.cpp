/*
 * Checks the registration tables against the values a host's registry must hold. The class id text
 * must match the class id. Each expected class, ProgID and voice-token value must be found with
 * its data. No combination of root, parent, key, subKey and name may appear twice. FindValue scans
 * kRegistryValues in order, and the count test fixes the table at 35 entries, so a new value needs
 * a new case here as well.
 */
#include <sapi/registration_data.h>

#include <sapi/platform/guid.h>

#include <gtest/gtest.h>

#include <string>

using namespace sapi;

namespace {

// The data of the value at root\parent\key\subKey, name; null when absent.
const wchar_t* FindValue(RegistryRoot root, const std::wstring& parent, const std::wstring& key,
                         const std::wstring& subKey, const std::wstring& name)
{
    // A linear scan comparing all five fields, where the first match wins. The answer is only
    // unambiguous because EveryValueIsListedOnce rules out duplicates.
    for (const RegistryValue& value : kRegistryValues)
        if (value.root == root && value.parent == parent && value.key == key && value.subKey == subKey && value.name == name)
            return value.data;
    return nullptr;
}

}

TEST(RegistrationData, ClassIdTextIsTheClassId)
{
    // GuidToString must give exactly the stored text. The other tests compare registry data
    // against kClassIdText only, so a change to kClassId needs kClassIdText changed with it.
    EXPECT_EQ(platform::GuidToString(kClassId), kClassIdText);
}

TEST(RegistrationData, ClassAndProgIds)
{
    // An empty subKey means the value sits on the key itself, and an empty name means the key's
    // default value. Rows with an empty parent sit directly under the classes root; rows under
    // CLSID use the class id text as their key.
    const struct
    {
        const wchar_t* parent;
        const wchar_t* key;
        const wchar_t* subKey;
        const wchar_t* name;
        const wchar_t* data;
    } cases[] = {
        {L"", L"Orvane.VeltraTts.1", L"", L"", L"OrvaneVeltraTtsClass"},
        {L"", L"Orvane.VeltraTts.1", L"CLSID", L"", kClassIdText},
        {L"", L"Orvane.VeltraTts", L"", L"", L"OrvaneVeltraTtsClass"},
        {L"", L"Orvane.VeltraTts", L"CLSID", L"", kClassIdText},
        {L"", L"Orvane.VeltraTts", L"CurVer", L"", L"Orvane.VeltraTts.1"},
        {L"CLSID", kClassIdText, L"", L"", L"OrvaneVeltraTtsClass"},
        {L"CLSID", kClassIdText, L"ProgID", L"", L"Orvane.VeltraTts.1"},
        {L"CLSID", kClassIdText, L"VersionIndependentProgID", L"", L"Orvane.VeltraTts"},
        {L"CLSID", kClassIdText, L"InprocServer32", L"", L"%MODULE%"},
        {L"CLSID", kClassIdText, L"InprocServer32", L"ThreadingModel", L"Both"},
        {L"CLSID", kClassIdText, L"TypeLib", L"", kLibraryIdText},
    };
    for (const auto& c : cases)
    {
        const wchar_t* data = FindValue(RR_CLASSES_ROOT, c.parent, c.key, c.subKey, c.name);
        // ASSERT leaves the test at the first missing value, so a null data pointer never reaches
        // EXPECT_STREQ.
        ASSERT_NE(data, nullptr) << c.key << "\\" << c.subKey << " " << c.name;
        EXPECT_STREQ(data, c.data);
    }
}

TEST(RegistrationData, VoiceTokens)
{
    const struct
    {
        const wchar_t* subKey;
        const wchar_t* name;
        const wchar_t* russian;
        const wchar_t* belarusian;
    } cases[] = {
        {L"", L"", L"Orvane Veltra (Russian)", L"Orvane Veltra (Belarussian)"},
        {L"", L"409", L"Orvane_Veltra_Russian", L"Orvane_Veltra_Belarussian"},
        {L"", L"419", L"Orvane_Veltra_Russian", L"Orvane_Veltra_Belarussian"},
        {L"", L"423", L"Orvane_Veltra_Russian", L"Orvane_Veltra_Belarussian"},
        {L"", L"CLSID", kClassIdText, kClassIdText},
        {L"", L"VoiceName", L"Veltra Russian", L"Veltra Belarussian"},
        {L"", L"Lang", L"ru", L"be"},
        {L"Attributes", L"Name", L"Veltra Russian", L"Veltra Belarussian"},
        {L"Attributes", L"Gender", L"Female", L"Female"},
        {L"Attributes", L"Age", L"Adult", L"Adult"},
        {L"Attributes", L"Vendor", L"Orvane community", L"Orvane community"},
        {L"Attributes", L"Language", L"419", L"423"},
    };
    for (const auto& c : cases)
    {
        // Each row is checked under both tokens, so the 12 rows cover 24 table entries; only the
        // expected data differs by language.
        for (const auto& [token, expected] : {std::pair(kRussianVoiceToken, c.russian), std::pair(kBelarusianVoiceToken, c.belarusian)})
        {
            const wchar_t* data = FindValue(RR_LOCAL_MACHINE, kVoiceTokensKey, token, c.subKey, c.name);
            ASSERT_NE(data, nullptr) << token << "\\" << c.subKey << " " << c.name;
            EXPECT_STREQ(data, expected);
        }
    }
    // Pinned as literals, so the lookups above, which use these constants on both sides, cannot
    // pass with a constant and the table changed together.
    EXPECT_STREQ(kVoiceTokensKey, L"SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens");
    EXPECT_STREQ(kRussianVoiceToken, L"TTS_ORVANE_RU-RU_VELTRA");
    EXPECT_STREQ(kBelarusianVoiceToken, L"TTS_ORVANE_BE-BY_Veltra");
}

TEST(RegistrationData, EveryValueIsListedOnce)
{
    // 11 class and ProgID rows plus 12 rows for each of the two voice tokens: 11 + 24 = 35.
    const std::size_t count = sizeof(kRegistryValues) / sizeof(kRegistryValues[0]);
    EXPECT_EQ(count, 11u + 2u * 12u);
    // Each pair i < j is compared once: 35 entries give 35 × 34 / 2 = 595 comparisons. Wrapping a
    // field in std::wstring makes == compare the text rather than the pointers.
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
        {
            const RegistryValue& a = kRegistryValues[i];
            const RegistryValue& b = kRegistryValues[j];
            EXPECT_FALSE(a.root == b.root && std::wstring(a.parent) == b.parent && std::wstring(a.key) == b.key
                         && std::wstring(a.subKey) == b.subKey && std::wstring(a.name) == b.name)
                << i << " " << j;
        }
}
