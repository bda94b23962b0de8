#pragma once

#include <sapi/class_factory.h>
#include <sapi/platform/guid.h>
#include <sapi/platform/types.h>

#include <memory>

namespace sapi {

// The four calls through which the platform loads, registers and unloads
// the front-end module. They work on ServerModule::Instance().

// The class factory of the engine class (see ServerModule::GetClassObject).
platform::HRESULT DllGetClassObject(const platform::CLSID& classId, std::shared_ptr<ClassFactory>* factory);

// S_OK when no engine object and no lock keeps the module, else S_FALSE.
platform::HRESULT DllCanUnloadNow();

// Registration and unregistration: see platform::RegisterModule and
// platform::UnregisterModule.
platform::HRESULT DllRegisterServer();
platform::HRESULT DllUnregisterServer();

}
