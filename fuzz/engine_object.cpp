// What a host's Speak hands to the engine object: a list of text fragments,
// each with its action and prosody, and the actions pending at the host
// before each fragment. The voice speaks over the fixture database to a site
// that records the audio and events.
//
// Input: one byte of flags (bit 0: the Belarusian voice, bit 1: speak
// punctuation), then fragments separated by form feeds. A fragment is four
// bytes, the action (its value modulo 7), the rate and the pitch (signed),
// the volume (also the silence in steps of 4 ms), then one byte of pending
// host actions (SPVES_* bits), then its text as UTF-8.
#include "support/conf_folder.h"
#include "support/fuzz_input.h"

#include <sapi/platform/wide_string.h>
#include <sapi/sp_tts_engine.h>
#include <sapi_test/fragment_list.h>
#include <sapi_test/recording_site.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace sapi::platform;

const std::size_t kHeader = 5;
const int kActionCount = SPVA_ParseUnknownTag + 1;
const ULONG kSilenceStep = 4;
const std::size_t kMostFragments = 16;

sapi::SpTTSEngine& voice(bool belarusian)
{
    static veltra::fuzz::ConfFolder conf;
    static std::unique_ptr<sapi::SpTTSEngine> voices[2];
    std::unique_ptr<sapi::SpTTSEngine>& made = voices[belarusian];
    if (!made)
    {
        sapi::SpTTSEngine::Setup setup;
        setup.confFolders = {};
        setup.resourcePath = VELTRA_FIXTURE_DB;
        setup.log = &conf.log();
        made = std::make_unique<sapi::SpTTSEngine>(setup);
        if (FAILED(made->FinalConstruct()))
            std::abort();
        made->SetVoice(L"", belarusian ? L"be" : L"ru");
    }
    return *made;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    sapi::test::FragmentList fragments;
    sapi::test::RecordingSite site;
    for (const std::string& piece : veltra::fuzz::piecesOf(veltra::fuzz::bytesOf(data + 1, size - 1), kMostFragments))
    {
        if (piece.size() < kHeader)
            break;
        const auto byte = [&piece](std::size_t i) { return static_cast<std::uint8_t>(piece[i]); };
        const auto action = static_cast<SPVACTIONS>(byte(0) % kActionCount);
        const std::wstring text = Utf8ToWide(veltra::fuzz::textOf(piece.substr(kHeader)));
        fragments.Add(action, text, static_cast<std::int8_t>(byte(1)), byte(3), static_cast<std::int8_t>(byte(2)),
                      byte(3) * kSilenceStep);
        site.scriptedActions.push_back(byte(4));
    }
    const SPVTEXTFRAG* head = fragments.Head();
    if (head)
        voice(data[0] & 1).Speak((data[0] & 2) ? SPF_NLP_SPEAK_PUNC : 0, head, &site);
    return 0;
}
