/*
 * Tests the module's entry points: DllGetClassObject hands out a class factory for kClassId only
 * while the process-wide ServerModule holds an engine-object creator, the factory's CreateInstance
 * turns that creator's result into an HRESULT and an object, and DllCanUnloadNow answers S_FALSE
 * while live objects or server locks hold the module. The creator is shared state of the
 * ServerModule singleton, so the fixture puts the default creator back after every test.
 * CountedEngineObject keeps a static count of its live instances, so the tests can tie object
 * lifetimes to the unload answer.
 */
#include <sapi/module_entry_points.h>

#include <sapi/registration_data.h>
#include <sapi/server_module.h>
#include <sapi/sp_tts_engine_object.h>

#include <gtest/gtest.h>

#include <new>

using namespace sapi;
using namespace sapi::platform;

namespace {

// An engine object that only counts how many of it live.
class CountedEngineObject : public EngineObject
{
public:
    // Together with the destructor this keeps alive equal to the number of instances in existence,
    // so a test can see that each object the factory made was destroyed.
    CountedEngineObject() { ++alive; }
    ~CountedEngineObject() override { --alive; }

    HRESULT Speak(DWORD, const GUID&, const WAVEFORMATEX*, const SPVTEXTFRAG*, ISpTTSEngineSite*) override { return S_OK; }
    HRESULT GetOutputFormat(const GUID*, const WAVEFORMATEX*, GUID*, WAVEFORMATEX**) override { return S_OK; }
    HRESULT SetObjectToken(std::shared_ptr<ISpObjectToken>) override { return S_OK; }
    HRESULT GetObjectToken(std::shared_ptr<ISpObjectToken>*) override { return S_FALSE; }

    // Shared by all instances and all tests and never reset, so each test must release every
    // object it makes or the counts in later tests are off.
    static int alive;
};

int CountedEngineObject::alive = 0;

// Has the EngineObjectCreator signature: fills the caller's unique_ptr and reports success, so a
// factory using it always yields a CountedEngineObject.
HRESULT CreateCounted(std::unique_ptr<EngineObject>& object)
{
    object = std::make_unique<CountedEngineObject>();
    return S_OK;
}

// Installs a creator into the process's module for one test; the module
// gets its default creator back afterwards.
class ModuleEntryPointsTest : public ::testing::Test
{
protected:
    // Runs after every test body, so a test that installs nullptr, CreateCounted or a failing
    // creator does not change what the next test's DllGetClassObject sees.
    ~ModuleEntryPointsTest() override { ServerModule::Instance().SetEngineObjectCreator(MakeEngineObjectCreator()); }
};

// Any class id other than kClassId; the module must refuse it even when a creator is installed.
const CLSID kOtherClassId = {0x2729BE72, 0x7624, 0x4414, {0xAC, 0x22, 0xD4, 0xD8, 0x5D, 0xAD, 0x73, 0x98}};

}

TEST_F(ModuleEntryPointsTest, EngineClassIsNotAvailableWithoutACreator)
{
    std::shared_ptr<ClassFactory> factory;
    // The first call proves a fresh module has a creator; it also leaves factory non-null, which
    // the next check relies on.
    EXPECT_EQ(DllGetClassObject(kClassId, &factory), S_OK) << "the default creator is installed";
    ServerModule::Instance().SetEngineObjectCreator(nullptr);
    // With the creator removed the engine class is refused outright rather than handing out a
    // factory that could never create.
    EXPECT_EQ(DllGetClassObject(kClassId, &factory), CLASS_E_CLASSNOTAVAILABLE);
    // The factory from the first call is gone, so a refused call clears the out-parameter instead
    // of leaving its old value.
    EXPECT_EQ(factory, nullptr);

    ServerModule::Instance().SetEngineObjectCreator(CreateCounted);
    EXPECT_EQ(DllGetClassObject(kOtherClassId, &factory), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    // A null out-pointer is rejected with E_POINTER before anything is created.
    EXPECT_EQ(DllGetClassObject(kClassId, nullptr), E_POINTER);
    EXPECT_EQ(DllGetClassObject(kClassId, &factory), S_OK);
    ASSERT_NE(factory, nullptr);

    std::shared_ptr<EngineObject> object;
    EXPECT_EQ(factory->CreateInstance(&object), S_OK);
    // The dynamic_cast shows the factory calls the creator installed at the time, not one captured
    // earlier.
    EXPECT_NE(dynamic_cast<CountedEngineObject*>(object.get()), nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr), E_POINTER);
}

TEST_F(ModuleEntryPointsTest, LiveObjectsAndLocksKeepTheModule)
{
    ServerModule::Instance().SetEngineObjectCreator(CreateCounted);
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
    std::shared_ptr<ClassFactory> factory;
    ASSERT_EQ(DllGetClassObject(kClassId, &factory), S_OK);
    // Getting a factory adds no lock; only live objects and LockServer(true) do.
    EXPECT_EQ(DllCanUnloadNow(), S_OK) << "a class factory alone does not lock";

    std::shared_ptr<EngineObject> first;
    std::shared_ptr<EngineObject> second;
    ASSERT_EQ(factory->CreateInstance(&first), S_OK);
    ASSERT_EQ(factory->CreateInstance(&second), S_OK);
    EXPECT_EQ(CountedEngineObject::alive, 2);
    // Each live object counts: with one or two of them alive the module must stay loaded.
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    first.reset();
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    second.reset();
    EXPECT_EQ(CountedEngineObject::alive, 0);
    // Only when both objects are destroyed, alive back at 0, may the module unload.
    EXPECT_EQ(DllCanUnloadNow(), S_OK);

    // LockServer(true) and LockServer(false) form a pair: one lock keeps the module, its release
    // lets it go.
    EXPECT_EQ(factory->LockServer(true), S_OK);
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    EXPECT_EQ(factory->LockServer(false), S_OK);
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

TEST_F(ModuleEntryPointsTest, FailedConstructionGivesItsResultAndNoObject)
{
    // Each case pairs a creator that fails in one way with the HRESULT CreateInstance must give: a
    // failing result passes through, S_OK without an object becomes E_FAIL, std::bad_alloc becomes
    // E_OUTOFMEMORY and any other exception E_FAIL.
    const struct
    {
        const char* name;
        EngineObjectCreator creator;
        HRESULT result;
    } cases[] = {
        {"construction failed", [](std::unique_ptr<EngineObject>&) { return E_OUTOFMEMORY; }, E_OUTOFMEMORY},
        {"no object made", [](std::unique_ptr<EngineObject>&) { return S_OK; }, E_FAIL},
        {"out of memory", [](std::unique_ptr<EngineObject>&) -> HRESULT { throw std::bad_alloc(); }, E_OUTOFMEMORY},
        {"other exception", [](std::unique_ptr<EngineObject>&) -> HRESULT { throw 1; }, E_FAIL},
    };
    for (const auto& c : cases)
    {
        ServerModule::Instance().SetEngineObjectCreator(c.creator);
        std::shared_ptr<ClassFactory> factory;
        ASSERT_EQ(DllGetClassObject(kClassId, &factory), S_OK);
        std::shared_ptr<EngineObject> object;
        // The exceptions thrown by the creators must not leave CreateInstance; they arrive here as
        // results.
        EXPECT_EQ(factory->CreateInstance(&object), c.result) << c.name;
        EXPECT_EQ(object, nullptr) << c.name;
        // A failed creation must leave no count behind, or the module could never unload.
        EXPECT_EQ(DllCanUnloadNow(), S_OK) << c.name;
    }
}

#ifndef _WIN32
// Windows registers the module in its registry: the registration test of the
// module checks that under Wine.
TEST_F(ModuleEntryPointsTest, RegistrationWritesNothingAndSucceeds)
{
    // Only the results are checked here: on this platform both calls must succeed.
    EXPECT_EQ(DllRegisterServer(), S_OK);
    EXPECT_EQ(DllUnregisterServer(), S_OK);
}
#endif
