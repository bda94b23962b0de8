#pragma once

#include <sapi/class_factory.h>
#include <sapi/com/com_system.h>

#include <atomic>
#include <memory>

namespace sapi { namespace com {

// The class object of the engine class, as COM hands it to the runtime.
class ComClassFactory final : public IClassFactory
{
public:
    // The new object has one reference, the caller's.
    explicit ComClassFactory(std::shared_ptr<ClassFactory> factory);
    ComClassFactory(const ComClassFactory&) = delete;
    ComClassFactory& operator=(const ComClassFactory&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    ~ComClassFactory() = default;

    std::atomic<ULONG> m_references{1};
    const std::shared_ptr<ClassFactory> m_factory;
};

} }
