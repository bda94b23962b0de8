// The module driven as the speech runtime drives it: loaded from its file,
// its class object asked for an engine object, a voice token given, the
// output format asked, and Speak called with fragment lists and a site.

#include "module_host.h"
#include "recording_site.h"
#include "test_object_token.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <thread>

namespace sapi_com_test {
namespace {

// The result the test expects when a second token is offered to an object that already has one.
constexpr HRESULT kAlreadyInitialized = static_cast<HRESULT>(0x80045002u);
// 48 kHz, 16-bit mono is 96000 bytes a second, so 0.2 s is 19200 bytes and 250 ms is 24000.
constexpr std::size_t kBytesPerSecond = 48000 * 2;

std::wstring FixtureDatabase()
{
    // The VELTRA_FIXTURE_DB macro holds a UTF-8 path, which is widened for the Windows calls.
    return WidePath(VELTRA_FIXTURE_DB);
}

using TokenValues = std::map<std::wstring, std::wstring>;

// Token contents served by name; a later case also tries a token with only a region-tagged Lang.
const TokenValues kRussian = {{L"VoiceName", L"Veltra Russian"}, {L"Lang", L"ru"}};
const TokenValues kBelarusian = {{L"VoiceName", L"Veltra Belarussian"}, {L"Lang", L"be"}};

// One engine object, released at the end of the test.
class Engine
{
public:
    // The class takes over the reference it is given, which may be null, and never adds one of its
    // own.
    explicit Engine(ISpTTSEngine* engine) : m_engine(engine) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine()
    {
        if (m_engine)
            m_engine->Release();
    }

    ISpTTSEngine* operator->() const { return m_engine; }
    ISpTTSEngine* Get() const { return m_engine; }

    // The token interface is reached through QueryInterface, as the runtime does, and that extra
    // reference is released afterwards. A failed query returns its own result.
    HRESULT SetToken(ISpObjectToken* token) const
    {
        ISpObjectWithToken* withToken = nullptr;
        HRESULT result = m_engine->QueryInterface(__uuidof(ISpObjectWithToken), reinterpret_cast<void**>(&withToken));
        if (SUCCEEDED(result))
        {
            result = withToken->SetObjectToken(token);
            withToken->Release();
        }
        return result;
    }

    HRESULT Speak(Fragments& fragments, RecordingSite& site, DWORD flags = 0) const
    {
        // No wave format is passed. First relinks the list on every call, so the same Fragments
        // can be spoken more than once.
        return m_engine->Speak(flags, kWaveFormatExId, nullptr, fragments.First(), &site);
    }

private:
    ISpTTSEngine* const m_engine;
};

class ModuleTest : public ::testing::Test
{
protected:
    // The process enters the multithreaded apartment once for the whole suite, before any engine
    // object is made.
    static void SetUpTestSuite() { ::CoInitializeEx(nullptr, COINIT_MULTITHREADED); }

    // The audio of `fragments` spoken to `site` by a new engine object
    // given a token of `values`.
    std::vector<std::uint8_t> Spoken(const TokenValues& values, Fragments fragments, RecordingSite& site)
    {
        // A null engine is recorded as a failure and gives empty audio, so the caller's size
        // checks fail instead of crashing.
        const Engine engine(module.CreateEngine());
        EXPECT_NE(engine.Get(), nullptr);
        if (!engine.Get())
            return {};
        TestObjectToken token(values);
        EXPECT_EQ(engine.SetToken(&token), S_OK);
        EXPECT_EQ(engine.Speak(fragments, site), S_OK);
        return site.audio;
    }

    std::vector<std::uint8_t> Spoken(const TokenValues& values, Fragments fragments)
    {
        RecordingSite site;
        // This overload uses a fresh site with RecordingSite's defaults.
        return Spoken(values, std::move(fragments), site);
    }

    // Each test gets its own copy of the module in a new folder, loaded for the test's lifetime.
    LoadedModule module{FixtureDatabase()};
};

TEST_F(ModuleTest, ClassObjectMakesEngineObjectsAndKeepsTheModuleLoaded)
{
    IClassFactory* factory = nullptr;
    const CLSID otherClass = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
    // An unknown class id is refused with the out pointer left null.
    EXPECT_EQ(module.GetClassObject(otherClass, __uuidof(IClassFactory), reinterpret_cast<void**>(&factory)),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    EXPECT_EQ(module.GetClassObject(kEngineClassId, __uuidof(IClassFactory), nullptr), E_POINTER);
    ASSERT_EQ(module.GetClassObject(kEngineClassId, __uuidof(IClassFactory), reinterpret_cast<void**>(&factory)), S_OK);

    void* object = nullptr;
    // Any non-null outer counts as aggregation; the factory is passed only as a non-null pointer
    // at hand.
    EXPECT_EQ(factory->CreateInstance(reinterpret_cast<IUnknown*>(factory), __uuidof(IUnknown), &object),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, __uuidof(IClassFactory), &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    // Failed creations leave nothing alive, so the module may still unload.
    EXPECT_EQ(module.CanUnloadNow(), S_OK);

    ISpObjectWithToken* withToken = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, __uuidof(ISpObjectWithToken), reinterpret_cast<void**>(&withToken)), S_OK);
    // A single live engine object is enough to keep the module loaded.
    EXPECT_EQ(module.CanUnloadNow(), S_FALSE);
    ISpTTSEngine* engine = nullptr;
    ASSERT_EQ(withToken->QueryInterface(__uuidof(ISpTTSEngine), reinterpret_cast<void**>(&engine)), S_OK);
    IUnknown* fromEngine = nullptr;
    IUnknown* fromWithToken = nullptr;
    engine->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(&fromEngine));
    withToken->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(&fromWithToken));
    EXPECT_EQ(fromEngine, fromWithToken) << "one identity for all interfaces";
    fromEngine->Release();
    fromWithToken->Release();
    withToken->Release();
    // Releasing the ISpObjectWithToken reference still leaves the engine reference, so the object
    // and its hold on the module remain until the last interface goes.
    EXPECT_EQ(module.CanUnloadNow(), S_FALSE);
    engine->Release();
    EXPECT_EQ(module.CanUnloadNow(), S_OK);

    // LockServer holds the module on its own, with no object alive.
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    EXPECT_EQ(module.CanUnloadNow(), S_FALSE);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
    factory->Release();
}

TEST_F(ModuleTest, VoiceTokenIsTakenOnceAndHandedBack)
{
    const Engine engine(module.CreateEngine());
    ASSERT_NE(engine.Get(), nullptr);
    ISpObjectWithToken* withToken = nullptr;
    ASSERT_EQ(engine->QueryInterface(__uuidof(ISpObjectWithToken), reinterpret_cast<void**>(&withToken)), S_OK);
    TestObjectToken token(kBelarusian);
    TestObjectToken second(kRussian);

    // given starts non-null so the test can see GetObjectToken clear it.
    ISpObjectToken* given = reinterpret_cast<ISpObjectToken*>(1);
    EXPECT_EQ(withToken->GetObjectToken(&given), S_FALSE);
    EXPECT_EQ(given, nullptr);
    EXPECT_EQ(withToken->SetObjectToken(nullptr), E_POINTER);
    EXPECT_EQ(withToken->SetObjectToken(&token), S_OK);
    // A second token is refused after the first was accepted, and the refused one keeps only the
    // test's own reference.
    EXPECT_EQ(withToken->SetObjectToken(&second), kAlreadyInitialized);
    EXPECT_EQ(second.References(), 1u) << "a refused token is not kept";
    EXPECT_EQ(withToken->GetObjectToken(nullptr), E_POINTER);
    ASSERT_EQ(withToken->GetObjectToken(&given), S_OK);
    // The accepted token comes back with a reference, which the test releases.
    EXPECT_EQ(given, &token);
    given->Release();
    withToken->Release();
}

TEST_F(ModuleTest, OutputIs48kHz16BitMonoWhateverTheHostAsks)
{
    const Engine engine(module.CreateEngine());
    ASSERT_NE(engine.Get(), nullptr);
    // The test asks for a format id other than the wave-format one, and the object still answers
    // with its own wave format.
    const GUID textFormat = {0x7CEEF9F9, 0x3D13, 0x11D2, {0x9E, 0xE7, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};
    GUID format{};
    WAVEFORMATEX* waveFormat = nullptr;
    ASSERT_EQ(engine->GetOutputFormat(&textFormat, nullptr, &format, &waveFormat), S_OK);
    ASSERT_NE(waveFormat, nullptr);
    EXPECT_TRUE(IsEqualGUID(format, kWaveFormatExId));
    EXPECT_EQ(waveFormat->wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(waveFormat->nChannels, 1);
    EXPECT_EQ(waveFormat->nSamplesPerSec, 48000u);
    // 96000 is 48000 samples times an nBlockAlign of 2.
    EXPECT_EQ(waveFormat->nAvgBytesPerSec, 96000u);
    EXPECT_EQ(waveFormat->nBlockAlign, 2);
    EXPECT_EQ(waveFormat->wBitsPerSample, 16);
    EXPECT_EQ(waveFormat->cbSize, 0);
    ::CoTaskMemFree(waveFormat);
    // A missing out pointer for either the id or the record is refused with E_POINTER.
    EXPECT_EQ(engine->GetOutputFormat(nullptr, nullptr, nullptr, &waveFormat), E_POINTER);
    EXPECT_EQ(engine->GetOutputFormat(nullptr, nullptr, &format, nullptr), E_POINTER);
}

TEST_F(ModuleTest, SpeaksRussianAndBelarusian)
{
    const struct
    {
        TokenValues token;
        std::wstring text;
    } cases[] = {
        {kRussian, L"Привет, мир. Как дела?"},
        {kBelarusian, L"Добры дзень. Як справы?"},
        {{{L"Lang", L"be-BY"}}, L"Дзякуй."},
    };
    // The third case has only Lang, with a region, and no VoiceName.
    for (const auto& c : cases)
    {
        const std::vector<std::uint8_t> audio = Spoken(c.token, Fragments().Speak(c.text));
        // Whole 16-bit samples mean an even byte count. The bounds of 0.2 s and 20 s are 19200 and
        // 1920000 bytes.
        EXPECT_EQ(audio.size() % 2, 0u);
        EXPECT_GT(audio.size(), kBytesPerSecond / 5) << "at least 0.2 s";
        EXPECT_LT(audio.size(), kBytesPerSecond * 20) << "at most 20 s";
        // A peak above 100 is taken as audible speech.
        EXPECT_GT(Peak(audio), 100) << "not silent";
    }
}

TEST_F(ModuleTest, TextWithSurrogatePairsIsSpokenAroundThem)
{
    const std::vector<std::uint8_t> plain = Spoken(kRussian, Fragments().Speak(L"Кот спит."));
    const std::vector<std::uint8_t> withEmoji = Spoken(kRussian, Fragments().Speak(L"Кот \U0001F600 спит."));
    EXPECT_GT(Peak(withEmoji), 100);
    // The emoji is a surrogate pair in UTF-16. The sentence around it must still come out, at
    // least half as long as without it.
    EXPECT_GE(withEmoji.size(), plain.size() / 2);
}

TEST_F(ModuleTest, BookmarksAreSentWithTheirNamesAndOffsets)
{
    RecordingSite site;
    TestObjectToken token(kRussian);
    const Engine engine(module.CreateEngine());
    ASSERT_NE(engine.Get(), nullptr);
    ASSERT_EQ(engine.SetToken(&token), S_OK);
    Fragments fragments;
    // The numeric bookmark name "17" is expected back as wParam 17 too, while the non-numeric name
    // gives 0.
    fragments.Speak(L"Раз два.").Bookmark(L"17").Speak(L"Три четыре.").Bookmark(L"слово");
    ASSERT_EQ(engine.Speak(fragments, site), S_OK);

    ASSERT_EQ(site.events.size(), 2u);
    EXPECT_EQ(site.events[0].id, SPEI_TTS_BOOKMARK);
    EXPECT_EQ(site.events[0].parameterType, SPET_LPARAM_IS_STRING);
    EXPECT_EQ(site.events[0].wParam, 17u);
    EXPECT_EQ(site.events[0].text, L"17");
    EXPECT_EQ(site.events[1].wParam, 0u);
    EXPECT_EQ(site.events[1].text, L"слово");
    // Audio offsets are byte positions in the written stream: they do not decrease and stay within
    // the audio written.
    EXPECT_LE(site.events[0].audioOffset, site.events[1].audioOffset);
    EXPECT_LE(site.events[1].audioOffset, site.audio.size());

    RecordingSite uninterested;
    // With no event interest, the site must receive no bookmark events.
    uninterested.eventInterest = 0;
    ASSERT_EQ(engine.Speak(fragments, uninterested), S_OK);
    EXPECT_TRUE(uninterested.events.empty());
}

TEST_F(ModuleTest, RateVolumeAndPitchChangeTheAudio)
{
    const std::wstring text = L"Сегодня хорошая погода.";
    const std::vector<std::uint8_t> normal = Spoken(kRussian, Fragments().Speak(text));
    // Speak's optional arguments are rate, volume and pitch, in that order: fast is rate 10, quiet
    // is volume 20 and high is pitch 10.
    const std::vector<std::uint8_t> fast = Spoken(kRussian, Fragments().Speak(text, 10));
    const std::vector<std::uint8_t> quiet = Spoken(kRussian, Fragments().Speak(text, 0, 20));
    const std::vector<std::uint8_t> high = Spoken(kRussian, Fragments().Speak(text, 0, 100, 10));
    RecordingSite slowHost;
    // Here the slower rate comes from the site, not from the fragment.
    slowHost.rate = -10;
    const std::vector<std::uint8_t> slow = Spoken(kRussian, Fragments().Speak(text), slowHost);

    ASSERT_FALSE(normal.empty());
    EXPECT_LT(fast.size(), normal.size() * 3 / 4);
    // Fast must be under three quarters of the normal length and slow over one and a half times.
    // Pitch must change the samples but keep the length within 20%.
    EXPECT_GT(slow.size(), normal.size() * 3 / 2);
    EXPECT_LT(Peak(quiet), Peak(normal) / 2);
    EXPECT_NE(high, normal);
    EXPECT_NEAR(static_cast<double>(high.size()), static_cast<double>(normal.size()), normal.size() * 0.2);
}

TEST_F(ModuleTest, SilenceAndSpellOutFragments)
{
    const std::vector<std::uint8_t> silence = Spoken(kRussian, Fragments().Silence(250));
    // 250 ms at 96000 bytes a second is exactly 24000 bytes, all of them zero.
    EXPECT_EQ(silence.size(), kBytesPerSecond / 4);
    EXPECT_EQ(Peak(silence), 0);

    // A spell-out fragment names its letters one by one, at once and with
    // its own prosody, also between fragments of another rate.
    const std::vector<std::uint8_t> spelt = Spoken(kRussian, Fragments().SpellOut(L"дом"));
    const std::vector<std::uint8_t> word = Spoken(kRussian, Fragments().Speak(L"дом"));
    EXPECT_GT(Peak(spelt), 100);
    EXPECT_GT(spelt.size(), word.size()) << "three letter names take longer than the word";
    const std::vector<std::uint8_t> around = Spoken(kRussian, Fragments().Speak(L"кот", 5).SpellOut(L"дом").Speak(L"кот", 5));
    const std::vector<std::uint8_t> fastWords = Spoken(kRussian, Fragments().Speak(L"кот", 5).Speak(L"кот", 5));
    // The spelt word keeps its own pace between the rate-5 words, so it must add at least half its
    // solo length.
    EXPECT_GT(around.size(), fastWords.size() + spelt.size() / 2);
}

TEST_F(ModuleTest, AbortStopsBetweenChunks)
{
    Fragments text;
    text.Speak(L"Первое предложение. Второе предложение. Третье предложение. Четвёртое предложение.");
    // Fragments is passed by value. First repoints pTextStart and pNext into each copy, so both
    // runs speak the same list.
    const std::vector<std::uint8_t> whole = Spoken(kRussian, text);
    RecordingSite aborting;
    // With abortAfterWrites set to 1, the test expects some audio but less than half of the whole.
    aborting.abortAfterWrites = 1;
    const std::vector<std::uint8_t> aborted = Spoken(kRussian, text, aborting);
    EXPECT_FALSE(aborted.empty());
    EXPECT_LT(aborted.size(), whole.size() / 2);
}

TEST_F(ModuleTest, BadArgumentsAreRefused)
{
    TestObjectToken token(kRussian);
    const Engine engine(module.CreateEngine());
    ASSERT_NE(engine.Get(), nullptr);
    ASSERT_EQ(engine.SetToken(&token), S_OK);
    RecordingSite site;
    Fragments fragments;
    fragments.Speak(L"Тест.");
    // A null fragment list, a null site and a fragment with null text are each refused with
    // E_INVALIDARG before any audio is written.
    EXPECT_EQ(engine->Speak(0, kWaveFormatExId, nullptr, nullptr, &site), E_INVALIDARG);
    EXPECT_EQ(engine->Speak(0, kWaveFormatExId, nullptr, fragments.First(), nullptr), E_INVALIDARG);
    // nullText copies the first record, so only its text pointer differs.
    SPVTEXTFRAG nullText = *fragments.First();
    nullText.pTextStart = nullptr;
    EXPECT_EQ(engine->Speak(0, kWaveFormatExId, nullptr, &nullText, &site), E_INVALIDARG);
    EXPECT_TRUE(site.audio.empty());
    // A refused call must leave the object usable.
    EXPECT_EQ(engine.Speak(fragments, site), S_OK) << "the object still speaks";
}

TEST_F(ModuleTest, TwoObjectsOnTwoThreadsGiveTheBytesOfOneAfterTheOther)
{
    const std::wstring russian = L"Мы говорим одновременно, но каждый своим голосом.";
    const std::wstring belarusian = L"Мы гаворым адначасова, але кожны сваім голасам.";
    const std::vector<std::uint8_t> russianAlone = Spoken(kRussian, Fragments().Speak(russian));
    const std::vector<std::uint8_t> belarusianAlone = Spoken(kBelarusian, Fragments().Speak(belarusian));

    std::vector<std::uint8_t> russianTogether;
    std::vector<std::uint8_t> belarusianTogether;
    // Each thread makes its own engine object. Running together must leave both outputs byte for
    // byte equal to the single-threaded runs.
    std::thread first([&] { russianTogether = Spoken(kRussian, Fragments().Speak(russian)); });
    std::thread second([&] { belarusianTogether = Spoken(kBelarusian, Fragments().Speak(belarusian)); });
    first.join();
    second.join();
    EXPECT_EQ(russianTogether, russianAlone);
    EXPECT_EQ(belarusianTogether, belarusianAlone);
}

// After regsvr32 has registered the module (scripts/test-windows.sh sets
// VELTRA_MODULE_REGISTERED), COM finds it by its class id alone, as the
// speech runtime does.
TEST(RegisteredModule, IsCreatedByClassId)
{
    // The test runs only when the environment variable marks the module as registered; otherwise
    // it is skipped.
    if (!std::getenv("VELTRA_MODULE_REGISTERED"))
        GTEST_SKIP() << "the module is not registered in this run";
    // This test is outside the fixture, so it enters COM itself and leaves at the end.
    ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    ISpTTSEngine* created = nullptr;
    // CoCreateInstance finds the module through its registration, not through a copy loaded by the
    // test.
    ASSERT_EQ(::CoCreateInstance(kEngineClassId, nullptr, CLSCTX_INPROC_SERVER, __uuidof(ISpTTSEngine),
                                 reinterpret_cast<void**>(&created)),
              S_OK);
    const Engine engine(created);
    TestObjectToken token(kRussian);
    ASSERT_EQ(engine.SetToken(&token), S_OK);
    RecordingSite site;
    Fragments fragments;
    fragments.Speak(L"Модуль зарегистрирован.");
    EXPECT_EQ(engine.Speak(fragments, site), S_OK);
    EXPECT_GT(Peak(site.audio), 100);
    ::CoUninitialize();
}

}
}
