#pragma once

#include <sapi/class_factory.h>
#include <sapi/engine_object.h>
#include <sapi/platform/guid.h>
#include <sapi/platform/types.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace sapi {

// The in-process server: the class object of the engine class and the
// count of what keeps the module loaded (live engine objects and the
// host's locks).
class ServerModule
{
public:
    // The process's module, used by the module entry points. It makes
    // engine objects with MakeEngineObjectCreator() until another creator
    // is installed.
    static ServerModule& Instance();

    ServerModule() = default;
    explicit ServerModule(EngineObjectCreator creator) : m_creator(std::move(creator)) {}
    ServerModule(const ServerModule&) = delete;
    ServerModule& operator=(const ServerModule&) = delete;

    // Installs how engine objects are made. Until then the engine class is
    // not available.
    void SetEngineObjectCreator(EngineObjectCreator creator);

    // The class factory of kClassId; CLASS_E_CLASSNOTAVAILABLE for another
    // class id or while no creator is installed.
    platform::HRESULT GetClassObject(const platform::CLSID& classId, std::shared_ptr<ClassFactory>* factory);

    void Lock();
    void Unlock();
    long GetLockCount() const { return m_lockCount; }

private:
    std::mutex m_mutex;
    EngineObjectCreator m_creator;
    std::atomic<long> m_lockCount{0};
};

}
