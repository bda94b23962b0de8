#pragma once

#include <sapi/com/com_ref.h>
#include <sapi/com/com_system.h>
#include <sapi/engine_object.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace sapi { namespace com {

// The engine class's object as the speech runtime holds it: a COM object
// with the voice engine's and the token holder's interfaces, forwarding to
// the front-end's engine object. It keeps the module loaded while it lives.
class ComEngineObject final : public ISpTTSEngine, public ISpObjectWithToken
{
public:
    // The new object has one reference, the caller's.
    explicit ComEngineObject(std::shared_ptr<EngineObject> object);
    ComEngineObject(const ComEngineObject&) = delete;
    ComEngineObject& operator=(const ComEngineObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE Speak(DWORD speakFlags, REFGUID formatId, const WAVEFORMATEX* waveFormat,
                                    const SPVTEXTFRAG* textFragList, ISpTTSEngineSite* site) override;
    HRESULT STDMETHODCALLTYPE GetOutputFormat(const GUID* targetFormatId, const WAVEFORMATEX* targetWaveFormat,
                                              GUID* outputFormatId, WAVEFORMATEX** outputWaveFormat) override;

    HRESULT STDMETHODCALLTYPE SetObjectToken(ISpObjectToken* token) override;
    HRESULT STDMETHODCALLTYPE GetObjectToken(ISpObjectToken** token) override;

private:
    ~ComEngineObject() = default;

    std::atomic<ULONG> m_references{1};
    const std::shared_ptr<EngineObject> m_object;
    std::mutex m_tokenMutex;
    ComRef<ISpObjectToken> m_token;
};

} }
