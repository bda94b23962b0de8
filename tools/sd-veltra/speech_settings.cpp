/*
 * Parses the server's name=value setting lines and turns the stored values into what the engine
 * object needs. set checks each value before storing it, so a rejected line leaves the settings as
 * they were. The getters then map rate and pitch to steps of ten, map volume to 0..100, turn the
 * punctuation mode into a speak flag, and turn the voice or language into one of the two voice
 * names.
 */
#include <sd-veltra/speech_settings.h>

#include <sapi/platform/speech_records.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace veltra {

const char* const kRussianVoice = "Veltra Russian";
const char* const kBelarusianVoice = "Veltra Belarussian";

namespace {

constexpr int kLowest = -100;
constexpr int kHighest = 100;
constexpr int kStepsPerHostStep = 10;
// The server's "unset" for texts.
const std::string kUnset = "NULL";

bool readNumber(const std::string& text, int& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // strtol accepts leading spaces and a sign, but nothing may follow the digits, so "20x" or "5
    // " is rejected.
    if (*end != '\0')
        return false;
    // Out-of-range numbers are clamped, not rejected: 250 becomes 100.
    value = static_cast<int>(std::clamp<long>(number, kLowest, kHighest));
    return true;
}

bool readChoice(const std::string& text, std::initializer_list<const char*> choices)
{
    return std::find(choices.begin(), choices.end(), text) != choices.end();
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}

bool SpeechSettings::set(const std::string& line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    const std::string name = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    int number = 0;
    if (name == "rate" || name == "pitch" || name == "volume" || name == "pitch_range")
    {
        if (!readNumber(value, number))
            return false;
        if (name == "rate")
            m_rate = number;
        else if (name == "pitch")
            m_pitch = number;
        else if (name == "volume")
            m_volume = number;
        // The voices have no pitch range to set.
        return true;
    }
    if (name == "punctuation_mode")
    {
        if (!readChoice(value, {"none", "some", "most", "all"}))
            return false;
        // "none" and "some" both leave punctuation silent.
        m_spokenPunctuation = value == "most" || value == "all";
        return true;
    }
    if (name == "spelling_mode")
    {
        if (!readChoice(value, {"on", "off"}))
            return false;
        m_spelling = value == "on";
        return true;
    }
    if (name == "cap_let_recogn")
        // Capital letters are said as any letter.
        return readChoice(value, {"none", "spell", "icon"});
    if (name == "voice")
        // A voice type (male1, child_female, ...): the voices are what they are.
        return true;
    // The server's NULL clears the text, so voiceName falls back to the language or to the default
    // voice.
    if (name == "language")
        m_language = value == kUnset ? std::string() : value;
    else if (name == "synthesis_voice")
        m_synthesisVoice = value == kUnset ? std::string() : value;
    else
        return false;
    return true;
}

sapi::platform::USHORT SpeechSettings::hostVolume() const
{
    // Volume 100 gives 100, 0 gives 50 and -100 gives 0; integer division rounds odd sums down, so
    // 1 gives 50.
    return static_cast<sapi::platform::USHORT>((m_volume - kLowest) / 2);
}

sapi::platform::DWORD SpeechSettings::speakFlags() const
{
    return m_spokenPunctuation ? sapi::platform::SPF_NLP_SPEAK_PUNC : 0;
}

std::string SpeechSettings::voiceName(const std::string& defaultVoice) const
{
    // An exact voice name takes precedence over the language.
    for (const char* voice : {kRussianVoice, kBelarusianVoice})
        if (m_synthesisVoice == voice)
            return voice;
    // Only the part before the first '-' or '_' is compared, with case ignored, so "RU_ru" and
    // "be-BY" match; an empty language gives the default.
    const std::string language = lowerCase(m_language.substr(0, m_language.find_first_of("-_")));
    if (language == "ru")
        return kRussianVoice;
    if (language == "be")
        return kBelarusianVoice;
    return defaultVoice;
}

sapi::platform::LONG SpeechSettings::hostStep(int value)
{
    // Adding half a step away from zero before the truncating division rounds halves away from
    // zero: 15 gives 2, -15 gives -2 and 14 gives 1.
    const int half = value < 0 ? -kStepsPerHostStep / 2 : kStepsPerHostStep / 2;
    return (value + half) / kStepsPerHostStep;
}

}
