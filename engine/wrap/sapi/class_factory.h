#pragma once

#include <sapi/engine_object.h>
#include <sapi/platform/types.h>

#include <memory>

namespace sapi {

class ServerModule;

// Makes the objects of the engine class. Every object keeps the module
// locked while it lives.
class ClassFactory
{
public:
    ClassFactory(ServerModule& module, EngineObjectCreator creator);

    // E_POINTER for a null `object`; the creator's failure result when the
    // object cannot be constructed.
    platform::HRESULT CreateInstance(std::shared_ptr<EngineObject>* object);

    // The host keeps the module loaded (true) or lets it go (false).
    platform::HRESULT LockServer(bool lock);

private:
    ServerModule& m_module;
    const EngineObjectCreator m_creator;
};

}
