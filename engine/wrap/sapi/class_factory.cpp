/*
 * Creates engine objects through a creator function and ties each object's life to a lock on the
 * server module. The module is locked when an object is made and unlocked by the deleter of its
 * shared pointer. LockServer locks or unlocks the module directly.
 */
#include <sapi/class_factory.h>

#include <sapi/guarded_call.h>
#include <sapi/server_module.h>

namespace sapi {

ClassFactory::ClassFactory(ServerModule& module, EngineObjectCreator creator)
    : m_module(module)
    , m_creator(std::move(creator))
{
}

platform::HRESULT ClassFactory::CreateInstance(std::shared_ptr<EngineObject>* object)
{
    if (!object)
        return platform::E_POINTER;
    // Cleared first, so the caller gets an empty pointer on every failure path.
    object->reset();
    return GuardedCall([&] {
        std::unique_ptr<EngineObject> created;
        const platform::HRESULT result = m_creator(created);
        if (platform::FAILED(result))
            return result;
        // A creator that reports success but makes nothing still fails.
        if (!created)
            return platform::E_FAIL;
        // The deleter captures the module, not the factory, so it does not depend on the factory
        // outliving the object.
        ServerModule& module = m_module;
        module.Lock();
        // Should the shared pointer fail to allocate its count, it deletes the
        // object and unlocks the module itself.
        *object = std::shared_ptr<EngineObject>(created.release(), [&module](EngineObject* engineObject) {
            delete engineObject;
            module.Unlock();
        });
        return platform::S_OK;
    });
}

platform::HRESULT ClassFactory::LockServer(bool lock)
{
    // Each true call must be matched by a false one, or the module stays locked.
    if (lock)
        m_module.Lock();
    else
        m_module.Unlock();
    return platform::S_OK;
}

}
