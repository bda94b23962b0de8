/*
 * Drives one engine object as a speech-API host would, turning failed calls into HostCallError.
 * The constructor makes the object through the module's class factory, gives it the voice token,
 * then reads and checks its output format; speak hands fragments and a RecordingSite to Speak, and
 * speakIntoWav connects that site to a WAV writer over an output file.
 */
#include <speech-host/engine_object_host.h>

#include <speech-host/speech_output_file.h>
#include <speech-host/wav_writer.h>

#include <sapi/module_entry_points.h>
#include <sapi/platform/task_memory.h>
#include <sapi/registration_data.h>
#include <sapi/server_module.h>
#include <sapi/sp_tts_engine_object.h>

#include <cstdio>

namespace veltra {

using namespace sapi::platform;

namespace {

std::string hex(HRESULT result)
{
    char text[16];
    // Ten characters and the terminator fit: E_FAIL prints as 0x80004005.
    std::snprintf(text, sizeof(text), "0x%08X", static_cast<unsigned>(result));
    return text;
}

void check(const char* call, HRESULT result)
{
    if (FAILED(result))
        throw HostCallError(call, result);
}

bool isPcm16Mono(const WAVEFORMATEX& format)
{
    return format.wFormatTag == WAVE_FORMAT_PCM && format.nChannels == 1 && format.wBitsPerSample == 16 &&
           format.nBlockAlign == 2 && format.nSamplesPerSec > 0;
}

}

HostCallError::HostCallError(const std::string& call, HRESULT result)
    : std::runtime_error(call + " failed: " + hex(result))
    , m_result(result)
{
}

EngineObjectHost::EngineObjectHost(const std::string& databasePath, std::shared_ptr<ISpObjectToken> token)
{
    // Only a non-empty path replaces the module's engine object creator; otherwise the creator the
    // module already has makes the object.
    if (!databasePath.empty())
        sapi::ServerModule::Instance().SetEngineObjectCreator(sapi::MakeEngineObjectCreator(databasePath));
    std::shared_ptr<sapi::ClassFactory> factory;
    check("DllGetClassObject", sapi::DllGetClassObject(sapi::kClassId, &factory));
    check("CreateInstance", factory->CreateInstance(&m_object));
    check("SetObjectToken", m_object->SetObjectToken(std::move(token)));

    GUID formatId{};
    WAVEFORMATEX* format = nullptr;
    check("GetOutputFormat", m_object->GetOutputFormat(&SPDFID_WaveFormatEx, nullptr, &formatId, &format));
    // The format is copied and the engine's allocation freed before the check, so a rejected
    // format leaks nothing.
    m_format = *format;
    CoTaskMemFree(format);
    if (formatId != SPDFID_WaveFormatEx || !isPcm16Mono(m_format))
        throw HostCallError("GetOutputFormat (16-bit mono PCM)", E_INVALIDARG);
}

void EngineObjectHost::speak(DWORD flags, const FragmentList& fragments, RecordingSite& site)
{
    const HRESULT result = speakTo(flags, fragments, site);
    // A failing audio output makes Write return E_FAIL, so its stored exception is rethrown first
    // and takes precedence over the plainer Speak result.
    site.rethrowFailure();
    check("Speak", result);
}

HRESULT EngineObjectHost::speakTo(DWORD flags, const FragmentList& fragments, ISpTTSEngineSite& site)
{
    return m_object->Speak(flags, SPDFID_WaveFormatEx, &m_format, fragments.first(), &site);
}

std::vector<ReceivedEvent> speakIntoWav(EngineObjectHost& host, DWORD flags, const FragmentList& fragments,
                                        const SiteActions& actions, const std::string& outputPath)
{
    SpeechOutputFile output(outputPath);
    WavWriter writer(output.descriptor(), output.name(), host.outputFormat().nSamplesPerSec);
    RecordingSite site(actions, [&writer](const std::int16_t* samples, std::size_t count) { writer.write(samples, count); });
    host.speak(flags, fragments, site);
    // If speak throws, finish and close are skipped.
    writer.finish();
    output.close();
    return site.events();
}

}
