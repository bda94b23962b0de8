#pragma once

#include <base/string/string.h>

#include <cstddef>
#include <cstdint>

// The synthesiser's state (hts_engine API); its header stays out of ours.
struct _HTS_Engine;

namespace tts { namespace engine {

class AllocatorBase;

namespace labToSpeech {

// A voice loaded into a synthesiser of its own, once for all the processors
// that speak with it (loading takes tens of milliseconds).
//
// The synthesiser trusts its voices (a damaged one can end the process), so
// a voice reaches it only once HtsVoiceCheck finds it sound. It reads voices
// only from files: it gets a private copy that is removed as soon as the load
// is over, whether it succeeded or not.
class LoadedVoice
{
public:
    LoadedVoice(AllocatorBase& allocator, const std::uint8_t* data, std::size_t size);
    ~LoadedVoice();

    LoadedVoice(const LoadedVoice&) = delete;
    LoadedVoice& operator=(const LoadedVoice&) = delete;

    // The synthesiser with the voice, or null when the voice could not be
    // loaded. Its settings and results are those of its last user.
    _HTS_Engine* synthesiser() const { return m_synthesiser; }

    // Why the voice could not be loaded, for the log; empty when the
    // synthesiser refused it without a word.
    const String& problem() const { return m_problem; }

    // True when the load failed for a reason of the moment (the copy could
    // not be written) rather than of the voice.
    bool mayLoadLater() const { return m_mayLoadLater; }

private:
    AllocatorBase& m_allocator;
    _HTS_Engine* m_synthesiser = nullptr;
    String m_problem;
    bool m_mayLoadLater = false;
};

} } }
