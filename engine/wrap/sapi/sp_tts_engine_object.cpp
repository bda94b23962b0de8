/*
 * Adapts the host's engine-object calls to SpTTSEngine. FinalConstruct, Speak and SetObjectToken
 * run inside GuardedCall, so whatever the voice throws becomes the call's result. Speak ignores
 * the format it is given. GetOutputFormat goes straight through and ignores the target format. The
 * token is taken once, and its voice name and language values set the voice's language. The
 * creators build a Setup, construct an object, run FinalConstruct and hand the object out only
 * when that succeeded.
 */
#include <sapi/sp_tts_engine_object.h>

#include <sapi/guarded_call.h>

namespace sapi {

using namespace platform;

namespace {

constexpr const wchar_t kVoiceNameValue[] = L"VoiceName";
constexpr const wchar_t kLangValue[] = L"Lang";

// A value the token does not give counts as empty.
std::wstring ValueOf(ISpObjectToken& token, const wchar_t* name)
{
    std::wstring value;
    // A value the token cannot give becomes "", so with an empty Lang SetVoice falls back to
    // Russian.
    if (FAILED(token.GetStringValue(name, value)))
        value.clear();
    return value;
}

}

SpTTSEngineObject::SpTTSEngineObject(SpTTSEngine::Setup setup) : m_engine(std::move(setup))
{
}

HRESULT SpTTSEngineObject::FinalConstruct()
{
    return GuardedCall([this] { return m_engine.FinalConstruct(); });
}

HRESULT SpTTSEngineObject::Speak(DWORD speakFlags, const GUID&, const WAVEFORMATEX*, const SPVTEXTFRAG* textFragList,
                                 ISpTTSEngineSite* site)
{
    return GuardedCall([&] { return m_engine.Speak(speakFlags, textFragList, site); });
}

HRESULT SpTTSEngineObject::GetOutputFormat(const GUID*, const WAVEFORMATEX*, GUID* outputFormatId,
                                           WAVEFORMATEX** outputWaveFormat)
{
    return m_engine.GetOutputFormat(outputFormatId, outputWaveFormat);
}

HRESULT SpTTSEngineObject::SetObjectToken(std::shared_ptr<ISpObjectToken> token)
{
    if (!token)
        return E_POINTER;
    // Checked first, so a second token changes neither the language nor the stored token.
    if (m_token)
        return SPERR_ALREADY_INITIALIZED;
    return GuardedCall([&] {
        m_engine.SetVoice(ValueOf(*token, kVoiceNameValue), ValueOf(*token, kLangValue));
        // Stored only after SetVoice returns, so if SetVoice throws, the object stays without a
        // token and a later call can try again.
        m_token = std::move(token);
        return S_OK;
    });
}

HRESULT SpTTSEngineObject::GetObjectToken(std::shared_ptr<ISpObjectToken>* token)
{
    if (!token)
        return E_POINTER;
    *token = m_token;
    return m_token ? S_OK : S_FALSE;
}

EngineObjectCreator MakeEngineObjectCreator(std::string resourcePath)
{
    // The path is captured by value, and each call builds a fresh Setup with the default folders,
    // log and shared engine.
    return [resourcePath](std::unique_ptr<EngineObject>& object) {
        SpTTSEngine::Setup setup;
        setup.resourcePath = resourcePath;
        return MakeEngineObjectCreator(std::move(setup))(object);
    };
}

EngineObjectCreator MakeEngineObjectCreator(SpTTSEngine::Setup setup)
{
    return [setup](std::unique_ptr<EngineObject>& object) {
        // Reset first, so a failed construction leaves the pointer null, and an object whose
        // FinalConstruct failed is freed here.
        object.reset();
        auto created = std::make_unique<SpTTSEngineObject>(setup);
        const HRESULT result = created->FinalConstruct();
        if (SUCCEEDED(result))
            object = std::move(created);
        return result;
    };
}

}
