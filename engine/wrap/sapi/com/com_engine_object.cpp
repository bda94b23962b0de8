/*
 * Presents the front-end EngineObject to the speech runtime as one COM object with ISpTTSEngine
 * and ISpObjectWithToken. Each call converts COM types to the platform layer's: GUIDs by byte
 * copy, and wave formats by reinterpreting the pointer, which the static_assert guards by size.
 * The fragment list goes through TextFragmentList, and the site through an EngineSiteAdapter that
 * lives only for the Speak call. The token methods share m_token under m_tokenMutex.
 */
#include <sapi/com/com_engine_object.h>

#include <sapi/com/engine_site_adapter.h>
#include <sapi/com/guid_conversion.h>
#include <sapi/com/object_token_adapter.h>
#include <sapi/com/text_fragment_list.h>
#include <sapi/guarded_call.h>

#include <optional>

namespace sapi { namespace com {

// The output format record the voice allocates is handed to the host as the
// system's own.
static_assert(sizeof(platform::WAVEFORMATEX) == sizeof(::WAVEFORMATEX), "WAVEFORMATEX layouts match");

ComEngineObject::ComEngineObject(std::shared_ptr<EngineObject> object) : m_object(std::move(object))
{
}

HRESULT ComEngineObject::QueryInterface(REFIID interfaceId, void** object)
{
    if (!object)
        return platform::E_POINTER;
    // IUnknown and ISpTTSEngine return the same base pointer, so IUnknown asked through either
    // interface compares equal, as COM identity needs.
    if (IsEqualIID(interfaceId, __uuidof(IUnknown)) || IsEqualIID(interfaceId, __uuidof(ISpTTSEngine)))
        *object = static_cast<ISpTTSEngine*>(this);
    else if (IsEqualIID(interfaceId, __uuidof(ISpObjectWithToken)))
        *object = static_cast<ISpObjectWithToken*>(this);
    else
    {
        *object = nullptr;
        return platform::E_NOINTERFACE;
    }
    AddRef();
    return platform::S_OK;
}

ULONG ComEngineObject::AddRef()
{
    return ++m_references;
}

ULONG ComEngineObject::Release()
{
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT ComEngineObject::Speak(DWORD speakFlags, REFGUID formatId, const WAVEFORMATEX* waveFormat,
                               const SPVTEXTFRAG* textFragList, ISpTTSEngineSite* site)
{
    return GuardedCall([&] {
        // The converted list is held until the forwarded call returns.
        const TextFragmentList fragments(textFragList);
        // A missing site goes on as null, for the voice to refuse.
        std::optional<EngineSiteAdapter> siteAdapter;
        if (site)
            siteAdapter.emplace(*site);
        return m_object->Speak(speakFlags, ToPlatformGuid(formatId),
                               reinterpret_cast<const platform::WAVEFORMATEX*>(waveFormat), fragments.First(),
                               siteAdapter ? &*siteAdapter : nullptr);
    });
}

HRESULT ComEngineObject::GetOutputFormat(const GUID* targetFormatId, const WAVEFORMATEX* targetWaveFormat,
                                         GUID* outputFormatId, WAVEFORMATEX** outputWaveFormat)
{
    return GuardedCall([&] {
        platform::GUID target{};
        // A null target id stays null for the voice; otherwise it is copied into the platform
        // type.
        if (targetFormatId)
            target = ToPlatformGuid(*targetFormatId);
        platform::GUID output{};
        const platform::HRESULT result = m_object->GetOutputFormat(
            targetFormatId ? &target : nullptr, reinterpret_cast<const platform::WAVEFORMATEX*>(targetWaveFormat),
            outputFormatId ? &output : nullptr, reinterpret_cast<platform::WAVEFORMATEX**>(outputWaveFormat));
        // The output id is copied back only on success and only when the caller gave somewhere to
        // put it. The voice writes the wave format pointer directly.
        if (platform::SUCCEEDED(result) && outputFormatId)
            *outputFormatId = ToComGuid(output);
        return result;
    });
}

HRESULT ComEngineObject::SetObjectToken(ISpObjectToken* token)
{
    if (!token)
        return platform::E_POINTER;
    return GuardedCall([&] {
        const std::lock_guard<std::mutex> lock(m_tokenMutex);
        // The lock is held across the voice's call, so concurrent SetObjectToken calls are judged
        // one after the other. m_token takes its own reference only when the voice accepts the
        // token.
        const platform::HRESULT result = m_object->SetObjectToken(std::make_shared<ObjectTokenAdapter>(token));
        if (platform::SUCCEEDED(result))
            m_token = ComRef<ISpObjectToken>(token);
        return result;
    });
}

HRESULT ComEngineObject::GetObjectToken(ISpObjectToken** token)
{
    if (!token)
        return platform::E_POINTER;
    const std::lock_guard<std::mutex> lock(m_tokenMutex);
    *token = m_token.Get();
    if (!*token)
        return platform::S_FALSE;
    (*token)->AddRef();
    return platform::S_OK;
}

} }
