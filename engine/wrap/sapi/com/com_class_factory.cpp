/*
 * Serves COM's IClassFactory over the platform-neutral ClassFactory. Its atomic count starts at
 * one, and the object deletes itself when Release brings the count to zero. CreateInstance gets an
 * engine object from the wrapped factory, wraps it in a ComEngineObject and hands out the
 * requested interface of that wrapper. LockServer forwards the host's flag as a bool.
 */
#include <sapi/com/com_class_factory.h>

#include <sapi/com/com_engine_object.h>
#include <sapi/guarded_call.h>

namespace sapi { namespace com {

ComClassFactory::ComClassFactory(std::shared_ptr<ClassFactory> factory) : m_factory(std::move(factory))
{
}

HRESULT ComClassFactory::QueryInterface(REFIID interfaceId, void** object)
{
    if (!object)
        return platform::E_POINTER;
    if (!IsEqualIID(interfaceId, __uuidof(IUnknown)) && !IsEqualIID(interfaceId, __uuidof(IClassFactory)))
    {
        *object = nullptr;
        return platform::E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return platform::S_OK;
}

ULONG ComClassFactory::AddRef()
{
    return ++m_references;
}

ULONG ComClassFactory::Release()
{
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT ComClassFactory::CreateInstance(IUnknown* outer, REFIID interfaceId, void** object)
{
    if (!object)
        return platform::E_POINTER;
    *object = nullptr;
    // Aggregation is refused before anything is built, with *object already cleared.
    if (outer)
        return platform::CLASS_E_NOAGGREGATION;
    return GuardedCall([&] {
        std::shared_ptr<EngineObject> engineObject;
        const platform::HRESULT created = m_factory->CreateInstance(&engineObject);
        if (platform::FAILED(created))
            return created;
        ComEngineObject* comObject = new ComEngineObject(std::move(engineObject));
        const HRESULT result = comObject->QueryInterface(interfaceId, object);
        // Dropping the creation reference leaves only the one QueryInterface added. So an
        // unsupported interface id deletes the wrapper at once and returns E_NOINTERFACE with
        // *object null.
        comObject->Release();
        return static_cast<platform::HRESULT>(result);
    });
}

HRESULT ComClassFactory::LockServer(BOOL lock)
{
    return m_factory->LockServer(lock != FALSE);
}

} }
