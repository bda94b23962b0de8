// The engine class as a host gets it from the module, over the fixture
// resource database.
#include <sapi/sp_tts_engine_object.h>

#include <sapi/module_entry_points.h>
#include <sapi/platform/task_memory.h>
#include <sapi/registration_data.h>
#include <sapi/server_module.h>
#include <sapi/voice_token.h>

#include <base_test/temporary_directory.h>
#include <sapi_test/fragment_list.h>
#include <sapi_test/log_file.h>
#include <sapi_test/recording_site.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace sapi;
using namespace sapi::platform;
using sapi::test::FragmentList;
using sapi::test::RecordingSite;
using tts::engine::test::TemporaryDirectory;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Engine objects made through the module's class factory; the module gets
// its default creator back afterwards.
class SpTTSEngineObjectTest : public ::testing::Test
{
protected:
    // ServerModule is one instance for the whole process, and every Create leaves its own creator
    // installed. The destructor puts back the default creator, so later tests start from the same
    // module whatever order they run in.
    ~SpTTSEngineObjectTest() override { ServerModule::Instance().SetEngineObjectCreator(MakeEngineObjectCreator()); }

    // An engine object over the fixture database that reads no configuration.
    static std::shared_ptr<EngineObject> MakeObject()
    {
        SpTTSEngine::Setup setup;
        // With confFolders empty no conf.txt is read, so the machine's configuration cannot change
        // the voice under test.
        setup.confFolders.clear();
        setup.resourcePath = VELTRA_FIXTURE_DB;
        return Create(MakeEngineObjectCreator(setup));
    }

    static std::shared_ptr<EngineObject> Create(EngineObjectCreator creator, HRESULT expected = S_OK)
    {
        // The creator is installed first, so the factory obtained next makes its instances with
        // it.
        ServerModule::Instance().SetEngineObjectCreator(std::move(creator));
        std::shared_ptr<ClassFactory> factory;
        EXPECT_EQ(DllGetClassObject(kClassId, &factory), S_OK);
        std::shared_ptr<EngineObject> object;
        // Without a factory the object stays null, and the caller's null check fails the test
        // instead of crashing here.
        if (factory)
        {
            // expected lets a test require a failure code. On failure the returned pointer stays
            // null, which AMissingDatabaseFailsTheCreation checks.
            EXPECT_EQ(factory->CreateInstance(&object), expected);
        }
        return object;
    }

    static const SpTTSEngine& Voice(const std::shared_ptr<EngineObject>& object)
    {
        // A dynamic_cast to a reference throws std::bad_cast if the module made some other
        // EngineObject type; gtest reports that as a failure.
        return dynamic_cast<const SpTTSEngineObject&>(*object).GetEngine();
    }

    static Bytes Spoken(EngineObject& object, const std::wstring& text)
    {
        // A fresh site and a one-fragment list for each call, so audio from earlier calls never
        // mixes in.
        RecordingSite site;
        FragmentList fragments;
        fragments.Speak(text);
        EXPECT_EQ(object.Speak(0, SPDFID_WaveFormatEx, nullptr, fragments.Head(), &site), S_OK);
        return site.Audio();
    }
};

}

TEST_F(SpTTSEngineObjectTest, TheModuleMakesEngineObjectsFromTheStart)
{
    std::shared_ptr<ClassFactory> factory;
    // No creator has been set by this test yet, so this checks that the module starts with a
    // working default.
    ASSERT_EQ(DllGetClassObject(kClassId, &factory), S_OK);
    ASSERT_NE(factory, nullptr);

    const std::shared_ptr<EngineObject> object = Create(MakeEngineObjectCreator(VELTRA_FIXTURE_DB));
    ASSERT_NE(object, nullptr);
    EXPECT_NE(dynamic_cast<SpTTSEngineObject*>(object.get()), nullptr);
    // A registered token selects the voice; speaking afterwards needs the database given above.
    ASSERT_EQ(object->SetObjectToken(VoiceToken::MakeRegistered(kBelarusianVoiceToken)), S_OK);
    EXPECT_FALSE(Spoken(*object, L"мама мыла раму.").empty());
    // S_FALSE: the module is still in use while object holds an engine object.
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
}

TEST_F(SpTTSEngineObjectTest, AMissingDatabaseFailsTheCreation)
{
    const TemporaryDirectory directory;
    FileLog log(directory.filePath("object.log"));
    log.SetEnabled(true);
    // A process that has no engine library yet.
    SharedEngine shared;
    SpTTSEngine::Setup setup;
    setup.confFolders.clear();
    setup.resourcePath = directory.filePath("missing.db");
    setup.log = &log;
    setup.shared = &shared;
    // Creation fails with E_OUTOFMEMORY rather than a file error code, and Create returns null.
    EXPECT_EQ(Create(MakeEngineObjectCreator(setup), E_OUTOFMEMORY), nullptr);
    // After a failed creation nothing keeps the module in use, so it may be unloaded.
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
    // The message joins the failure text with the path that was tried, so the expectation is built
    // from setup.resourcePath.
    const std::vector<std::string> messages = test::LogMessages(log.GetPath());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Can't create engine.: No resources: " + setup.resourcePath),
              messages.end());
}

TEST_F(SpTTSEngineObjectTest, TheVoiceTokenChoosesTheLanguage)
{
    // VoiceName is looked at first: only the exact names select a language, whatever Lang says.
    // Otherwise a Lang of be or be-BY selects Belarusian. Everything else falls back to Russian,
    // including BE, b, a lower-case name and no values at all.
    const struct
    {
        const char* name;
        VoiceToken::Values values;
        int language;
    } cases[] = {
        {"Russian voice", {{L"VoiceName", L"Veltra Russian"}, {L"Lang", L"ru"}}, Engine::kRussian},
        {"Belarusian voice", {{L"VoiceName", L"Veltra Belarussian"}, {L"Lang", L"be"}}, Engine::kBelarusian},
        {"voice name before Lang", {{L"VoiceName", L"Veltra Russian"}, {L"Lang", L"be"}}, Engine::kRussian},
        {"Belarusian name only", {{L"VoiceName", L"Veltra Belarussian"}}, Engine::kBelarusian},
        {"other voice, Lang be-BY", {{L"VoiceName", L"Other"}, {L"Lang", L"be-BY"}}, Engine::kBelarusian},
        {"Lang be only", {{L"Lang", L"be"}}, Engine::kBelarusian},
        {"Lang of another case", {{L"Lang", L"BE"}}, Engine::kRussian},
        {"Lang b", {{L"Lang", L"b"}}, Engine::kRussian},
        {"name of another case", {{L"VoiceName", L"veltra belarussian"}}, Engine::kRussian},
        {"no values", {}, Engine::kRussian},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<EngineObject> object = MakeObject();
        ASSERT_NE(object, nullptr);
        // A token built from plain values rather than the registry, so each case controls exactly
        // what the object reads.
        const auto token = std::make_shared<VoiceToken>(c.values);
        EXPECT_EQ(object->SetObjectToken(token), S_OK);
        // Both the engine and the preprocessor must switch; a language set on only one of them
        // fails the other check.
        EXPECT_EQ(Voice(object).GetEngine().GetLanguage(), c.language);
        EXPECT_EQ(Voice(object).GetPreprocessor().GetLanguage(), c.language);
        std::shared_ptr<ISpObjectToken> stored;
        EXPECT_EQ(object->GetObjectToken(&stored), S_OK);
        // The same token object comes back, compared by pointer.
        EXPECT_EQ(stored, token);
    }
}

TEST_F(SpTTSEngineObjectTest, TheTokenIsSetOnce)
{
    const std::shared_ptr<EngineObject> object = MakeObject();
    ASSERT_NE(object, nullptr);
    std::shared_ptr<ISpObjectToken> stored = VoiceToken::MakeRegistered(kRussianVoiceToken);
    // Before any token is set, GetObjectToken gives S_FALSE and clears the out pointer. The
    // pointer was filled beforehand so that the clearing shows.
    EXPECT_EQ(object->GetObjectToken(&stored), S_FALSE);
    EXPECT_EQ(stored, nullptr);
    EXPECT_EQ(object->GetObjectToken(nullptr), E_POINTER);
    EXPECT_EQ(object->SetObjectToken(nullptr), E_POINTER);

    const std::shared_ptr<ISpObjectToken> belarusian = VoiceToken::MakeRegistered(kBelarusianVoiceToken);
    ASSERT_EQ(object->SetObjectToken(belarusian), S_OK);
    // A second token changes nothing: the object stays the voice it was made for.
    EXPECT_EQ(object->SetObjectToken(VoiceToken::MakeRegistered(kRussianVoiceToken)), SPERR_ALREADY_INITIALIZED);
    // The language is still Belarusian, so the refused token was not partly applied.
    EXPECT_EQ(Voice(object).GetEngine().GetLanguage(), Engine::kBelarusian);
    EXPECT_EQ(object->GetObjectToken(&stored), S_OK);
    EXPECT_EQ(stored, belarusian);
}

TEST_F(SpTTSEngineObjectTest, OutputFormatWhateverTheHostAsks)
{
    const std::shared_ptr<EngineObject> object = MakeObject();
    ASSERT_NE(object, nullptr);
    WAVEFORMATEX asked{};
    // The host asks for 8000 Hz and gets 48000 Hz, 16-bit, regardless.
    asked.nSamplesPerSec = 8000;
    GUID formatId{};
    WAVEFORMATEX* format = nullptr;
    // A missing output pointer on either side gives E_POINTER.
    EXPECT_EQ(object->GetOutputFormat(&SPDFID_WaveFormatEx, &asked, nullptr, &format), E_POINTER);
    EXPECT_EQ(object->GetOutputFormat(nullptr, nullptr, &formatId, nullptr), E_POINTER);
    ASSERT_EQ(object->GetOutputFormat(&SPDFID_WaveFormatEx, &asked, &formatId, &format), S_OK);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(formatId, SPDFID_WaveFormatEx);
    EXPECT_EQ(format->nSamplesPerSec, 48000u);
    EXPECT_EQ(format->wBitsPerSample, 16);
    // The format is allocated from task memory, so the caller frees it with CoTaskMemFree.
    CoTaskMemFree(format);
}

TEST_F(SpTTSEngineObjectTest, SpeakChecksWhatTheHostGives)
{
    const std::shared_ptr<EngineObject> object = MakeObject();
    ASSERT_NE(object, nullptr);
    RecordingSite site;
    FragmentList fragments;
    fragments.Speak(L"мама.");
    // A null fragment list or a null site gives E_INVALIDARG, not E_POINTER.
    EXPECT_EQ(object->Speak(0, SPDFID_WaveFormatEx, nullptr, nullptr, &site), E_INVALIDARG);
    EXPECT_EQ(object->Speak(0, SPDFID_WaveFormatEx, nullptr, fragments.Head(), nullptr), E_INVALIDARG);
    EXPECT_EQ(object->Speak(0, SPDFID_WaveFormatEx, nullptr, fragments.Head(), &site), S_OK);
    EXPECT_FALSE(site.writes.empty());
}

// Objects speaking at once on their own threads get the same audio as when
// they speak one after the other: the library is used by one at a time.
TEST_F(SpTTSEngineObjectTest, ObjectsSpeakingAtOnceGetTheSameAudio)
{
    const struct
    {
        const wchar_t* token;
        const wchar_t* text;
    } voices[] = {
        {kRussianVoiceToken, L"мама мыла раму. папа пил чай."},
        {kBelarusianVoiceToken, L"тата пасла козы."},
        {kRussianVoiceToken, L"дети спали, кот мыл лапу."},
        {kBelarusianVoiceToken, L"мама мыла раму."},
    };
    constexpr std::size_t kCount = std::size(voices);
    std::vector<std::shared_ptr<EngineObject>> objects;
    for (const auto& voice : voices)
    {
        objects.push_back(MakeObject());
        ASSERT_NE(objects.back(), nullptr);
        ASSERT_EQ(objects.back()->SetObjectToken(VoiceToken::MakeRegistered(voice.token)), S_OK);
    }
    // Reference audio: each object speaks alone, one after another.
    std::vector<Bytes> oneByOne;
    for (std::size_t i = 0; i < kCount; ++i)
    {
        oneByOne.push_back(Spoken(*objects[i], voices[i].text));
        ASSERT_FALSE(oneByOne.back().empty());
    }

    std::vector<Bytes> atOnce(kCount);
    // Set to E_FAIL beforehand, so a thread that ends without storing a result fails the check.
    std::vector<HRESULT> results(kCount, E_FAIL);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < kCount; ++i)
    {
        // i is captured by value, so each thread has its own index. atOnce and results are written
        // only at that index, so no two threads write the same element.
        threads.emplace_back([&, i] {
            // Each thread makes and drives its own object, as a host's
            // worker threads do.
            std::unique_ptr<EngineObject> object;
            SpTTSEngine::Setup setup;
            setup.confFolders.clear();
            setup.resourcePath = VELTRA_FIXTURE_DB;
            // The creator is called directly rather than through the module's factory, so no
            // thread touches the creator held by ServerModule.
            results[i] = MakeEngineObjectCreator(setup)(object);
            if (FAILED(results[i]))
                return;
            object->SetObjectToken(VoiceToken::MakeRegistered(voices[i].token));
            RecordingSite site;
            FragmentList fragments;
            fragments.Speak(voices[i].text);
            results[i] = object->Speak(0, SPDFID_WaveFormatEx, nullptr, fragments.Head(), &site);
            atOnce[i] = site.Audio();
        });
    }
    // All threads are joined before results and atOnce are read.
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < kCount; ++i)
    {
        EXPECT_EQ(results[i], S_OK) << i;
        // The claim of the test: byte-for-byte the same audio as when the objects spoke one by
        // one.
        EXPECT_TRUE(atOnce[i] == oneByOne[i]) << i;
    }
}
