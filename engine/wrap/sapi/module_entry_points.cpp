/*
 * Forwards the module's entry points to the shared ServerModule and to the platform's registration
 * calls.
 */
#include <sapi/module_entry_points.h>

#include <sapi/platform/module_registration.h>
#include <sapi/server_module.h>

namespace sapi {

platform::HRESULT DllGetClassObject(const platform::CLSID& classId, std::shared_ptr<ClassFactory>* factory)
{
    return ServerModule::Instance().GetClassObject(classId, factory);
}

platform::HRESULT DllCanUnloadNow()
{
    // Unloading is allowed only when the lock count is zero; any other count keeps the module
    // loaded.
    return ServerModule::Instance().GetLockCount() == 0 ? platform::S_OK : platform::S_FALSE;
}

platform::HRESULT DllRegisterServer()
{
    return platform::RegisterModule();
}

platform::HRESULT DllUnregisterServer()
{
    return platform::UnregisterModule();
}

}
