#pragma once

#include <sapi/engine_object.h>
#include <sapi/sp_tts_engine.h>

#include <memory>
#include <string>

namespace sapi {

// The engine class as the host sees it: the speech API's calls forwarded to
// the voice, and the voice token that chooses its language. No failure of
// the voice escapes a call; it becomes the call's result.
class SpTTSEngineObject : public EngineObject
{
public:
    explicit SpTTSEngineObject(SpTTSEngine::Setup setup);

    platform::HRESULT FinalConstruct();

    platform::HRESULT Speak(platform::DWORD speakFlags, const platform::GUID& formatId,
                            const platform::WAVEFORMATEX* waveFormat, const platform::SPVTEXTFRAG* textFragList,
                            platform::ISpTTSEngineSite* site) override;
    platform::HRESULT GetOutputFormat(const platform::GUID* targetFormatId,
                                      const platform::WAVEFORMATEX* targetWaveFormat, platform::GUID* outputFormatId,
                                      platform::WAVEFORMATEX** outputWaveFormat) override;

    // E_POINTER for a null token; SPERR_ALREADY_INITIALIZED, with nothing
    // changed, once the object has its token. Else the token's "VoiceName"
    // and "Lang" (empty when it has none) choose the language.
    platform::HRESULT SetObjectToken(std::shared_ptr<platform::ISpObjectToken> token) override;
    // S_FALSE and a null token before SetObjectToken.
    platform::HRESULT GetObjectToken(std::shared_ptr<platform::ISpObjectToken>* token) override;

    const SpTTSEngine& GetEngine() const { return m_engine; }

private:
    SpTTSEngine m_engine;
    std::shared_ptr<platform::ISpObjectToken> m_token;
};

// Makes engine objects that read their configuration from the default
// folders. An empty `resourcePath` lets the object find its database as an
// installed module does (conf.txt's "resource", else resources.db in the
// module folder); another one is the database whatever conf.txt says.
EngineObjectCreator MakeEngineObjectCreator(std::string resourcePath = {});

// Makes engine objects from `setup`.
EngineObjectCreator MakeEngineObjectCreator(SpTTSEngine::Setup setup);

}
