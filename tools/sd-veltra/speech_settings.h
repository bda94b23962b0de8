#pragma once

#include <sapi/platform/types.h>

#include <string>

namespace veltra {

// The voice names the module lists, with their languages.
extern const char* const kRussianVoice;     // "Veltra Russian", "ru"
extern const char* const kBelarusianVoice;  // "Veltra Belarussian", "be"

// What the server's SET blocks say about the messages that follow, and what
// that means for the engine object.
//
// Rate, pitch and volume come on the server's scale of -100..100 (values
// beyond it are clamped) and go to the host's units: rate and pitch
// to -10..10 by dividing by 10 and rounding half away from zero (the engine
// object makes the rate a speed factor of 0.5 at -10, 1 at 0 and 3 at 10,
// and the pitch a shift of 2/3 semitone a step); the volume to 0..100 as
// (volume + 100) / 2, so 100 is full volume, 0 half and -100 silence.
class SpeechSettings
{
public:
    // Takes one "name=value" line of a SET block. False, with nothing
    // changed, for a line without "=", an unknown name or a value the
    // parameter cannot take.
    bool set(const std::string& line);

    sapi::platform::LONG hostRate() const { return hostStep(m_rate); }
    sapi::platform::LONG hostPitch() const { return hostStep(m_pitch); }
    sapi::platform::USHORT hostVolume() const;

    // The engine object's speak flags: punctuation is spoken in the modes
    // "most" and "all"; "none" and "some" leave it silent (the voice still
    // names the rare signs it always names).
    sapi::platform::DWORD speakFlags() const;

    // Spelling mode: messages are spelled out.
    bool spelling() const { return m_spelling; }

    // The voice of the next message: the synthesis voice when it is one of
    // ours, else the voice of the language ("ru" or "be" in any case, with
    // or without a region), else `defaultVoice`.
    std::string voiceName(const std::string& defaultVoice) const;

private:
    static sapi::platform::LONG hostStep(int value);

    int m_rate = 0;
    int m_pitch = 0;
    int m_volume = 100;
    bool m_spokenPunctuation = false;
    bool m_spelling = false;
    std::string m_language;
    std::string m_synthesisVoice;
};

}
