#pragma once

#include <sd-veltra/speech_settings.h>

#include <speech-host/fragment_script.h>

#include <string>
#include <vector>

namespace veltra {

// Builds the fragment list of one message as a host hands it to the engine
// object: every fragment with the rate, pitch and volume of the settings, and
// in spelling mode every text spelled out.
class FragmentBuilder
{
public:
    explicit FragmentBuilder(const SpeechSettings& settings);

    // Text to speak; blank text adds nothing.
    void text(const std::wstring& text);
    // Text to spell out, character by character.
    void spell(const std::wstring& text);
    void bookmark(const std::wstring& name);
    void silence(unsigned ms);

    const std::vector<ScriptFragment>& fragments() const { return m_fragments; }

private:
    void add(sapi::platform::SPVACTIONS action, const std::wstring& text, unsigned silenceMs = 0);

    const SpeechSettings& m_settings;
    std::vector<ScriptFragment> m_fragments;
};

}
