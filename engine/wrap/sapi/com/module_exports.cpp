// The four functions through which Windows loads, registers and unloads the
// module, exported by name (see orvane_veltra.def).

#include <sapi/com/com_class_factory.h>
#include <sapi/com/guid_conversion.h>
#include <sapi/guarded_call.h>
#include <sapi/module_entry_points.h>

extern "C" {

HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID interfaceId, LPVOID* object)
{
    if (!object)
        return sapi::platform::E_POINTER;
    *object = nullptr;
    // The platform layer picks the factory by class id. A failure, such as an unknown class, is
    // returned with *object left null.
    return sapi::GuardedCall([&] {
        std::shared_ptr<sapi::ClassFactory> factory;
        const sapi::platform::HRESULT found = sapi::DllGetClassObject(sapi::com::ToPlatformGuid(classId), &factory);
        if (sapi::platform::FAILED(found))
            return found;
        auto* comFactory = new sapi::com::ComClassFactory(std::move(factory));
        const HRESULT result = comFactory->QueryInterface(interfaceId, object);
        // The factory starts with one reference, and QueryInterface adds the caller's. Release
        // drops the creation one, so an unsupported interface deletes the factory and returns
        // E_NOINTERFACE.
        comFactory->Release();
        return static_cast<sapi::platform::HRESULT>(result);
    });
}

// The remaining exports forward straight to the platform layer.
HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return sapi::DllCanUnloadNow();
}

HRESULT STDAPICALLTYPE DllRegisterServer()
{
    return sapi::DllRegisterServer();
}

HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    return sapi::DllUnregisterServer();
}

}
