/*
 * Holds the process's engine class object. GetClassObject builds a class factory from the
 * installed creator under the same mutex that SetEngineObjectCreator takes. Lock and Unlock move
 * an atomic count without that mutex.
 */
#include <sapi/server_module.h>

#include <sapi/registration_data.h>
#include <sapi/sp_tts_engine_object.h>

namespace sapi {

ServerModule& ServerModule::Instance()
{
    static ServerModule module(MakeEngineObjectCreator());
    return module;
}

void ServerModule::SetEngineObjectCreator(EngineObjectCreator creator)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_creator = std::move(creator);
}

platform::HRESULT ServerModule::GetClassObject(const platform::CLSID& classId, std::shared_ptr<ClassFactory>* factory)
{
    if (!factory)
        return platform::E_POINTER;
    // Cleared before any check, so every failure leaves the out pointer null.
    factory->reset();
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (classId != kClassId || !m_creator)
        return platform::CLASS_E_CLASSNOTAVAILABLE;
    *factory = std::make_shared<ClassFactory>(*this, m_creator);
    return platform::S_OK;
}

void ServerModule::Lock()
{
    ++m_lockCount;
}

void ServerModule::Unlock()
{
    --m_lockCount;
}

}
