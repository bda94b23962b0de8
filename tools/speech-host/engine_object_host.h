#pragma once

#include <speech-host/fragment_list.h>
#include <speech-host/recording_site.h>

#include <sapi/engine_object.h>
#include <sapi/platform/sp_object_token.h>
#include <sapi/platform/speech_records.h>
#include <sapi/platform/types.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace veltra {

// A call to the engine object or its module that failed: what() names the
// call and its result in hex ("Speak failed: 0x80004005").
class HostCallError : public std::runtime_error
{
public:
    HostCallError(const std::string& call, sapi::platform::HRESULT result);

    sapi::platform::HRESULT result() const { return m_result; }

private:
    sapi::platform::HRESULT m_result;
};

// One engine object driven as a speech-API host drives it: the module's
// class object makes it (with `databasePath` as its resource database when
// that is not empty), the voice token chooses its voice, and the host asks
// for its output format before it speaks.
class EngineObjectHost
{
public:
    // Throws HostCallError for a failed call, and (as E_INVALIDARG) for an
    // output format other than 16-bit mono PCM.
    EngineObjectHost(const std::string& databasePath, std::shared_ptr<sapi::platform::ISpObjectToken> token);

    // The object's output format: 16-bit mono PCM at its rate.
    const sapi::platform::WAVEFORMATEX& outputFormat() const { return m_format; }

    // Speaks the fragments with `flags` (SPF_*) to the site. Throws the
    // failure of the site's audio output, else HostCallError for a failed
    // Speak.
    void speak(sapi::platform::DWORD flags, const FragmentList& fragments, RecordingSite& site);

    // Speaks the fragments to any site; the result of Speak.
    sapi::platform::HRESULT speakTo(sapi::platform::DWORD flags, const FragmentList& fragments,
                                    sapi::platform::ISpTTSEngineSite& site);

private:
    std::shared_ptr<sapi::EngineObject> m_object;
    sapi::platform::WAVEFORMATEX m_format;
};

// The speech of the fragments as a WAV file at `outputPath` ("-" for
// standard output) in the object's output format, written as the site gets
// it; a failure leaves no file. Returns the events the site received.
std::vector<ReceivedEvent> speakIntoWav(EngineObjectHost& host, sapi::platform::DWORD flags,
                                        const FragmentList& fragments, const SiteActions& actions,
                                        const std::string& outputPath);

}
