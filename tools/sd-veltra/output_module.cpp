/*
 * Serves the protocol: run reads one command line at a time and dispatches it, each handler
 * writing numbered replies through m_output and reading any following block or message through
 * m_input. Speaking needs a successful INIT, as speak refuses while m_voices is empty. Speech runs
 * on m_worker one message at a time; each new message, QUIT and the end of input first stop the
 * one under way, and m_control carries STOP and PAUSE from this thread to the worker's ServerSite.
 */
#include <sd-veltra/output_module.h>

#include <sd-veltra/fragment_builder.h>
#include <sd-veltra/key_names.h>
#include <sd-veltra/server_site.h>
#include <sd-veltra/ssml_reader.h>

#include <speech-host/command_line.h>
#include <speech-host/engine_log_route.h>
#include <speech-host/recording_site.h>
#include <speech-host/voice_tokens.h>

#include <sapi/platform/wide_string.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iostream>

namespace veltra {

using namespace sapi::platform;

namespace {

const std::string kName = "Veltra";
// Spoken by every voice at INIT, to load it before the first message.
const std::wstring kWarmUpText = L"да";

struct VoiceEntry
{
    const char* name;
    const char* language;
};

const VoiceEntry kVoices[] = {{kRussianVoice, "ru"}, {kBelarusianVoice, "be"}};

void logLine(const std::string& text)
{
    std::cerr << "sd_veltra: " << text << std::endl;
}

// Sends standard error (the module's messages and the engine's warnings) to
// `path`, appending.
bool logTo(const std::string& path)
{
    // freopen redirects the stderr stream itself, so everything later written to it lands in the
    // file.
    return std::freopen(path.c_str(), "a", stderr) != nullptr;
}

// Speaks a word with the voice, so that it is loaded before the first
// message; throws when the voice cannot speak.
void warmUp(EngineObjectHost& voice)
{
    // The site drops every sample; only the loading the speech causes matters here.
    RecordingSite site(SiteActions{}, [](const std::int16_t*, std::size_t) {});
    voice.speak(0, FragmentList({ScriptFragment{SPVA_Speak, kWarmUpText}}), site);
}

std::string firstWord(const std::string& line)
{
    return line.substr(0, line.find(' '));
}

}

OutputModule::OutputModule(std::string configPath, int input, int output)
    : m_configPath(std::move(configPath))
    , m_input(input)
    , m_output(output)
{
}

int OutputModule::run()
{
    // Most commands must match the whole line; only DEBUG is matched on its first word, since it
    // carries an argument.
    for (std::optional<std::string> line = m_input.readLine(); line; line = m_input.readLine())
    {
        const std::string command = firstWord(*line);
        if (*line == "INIT")
            init();
        else if (*line == "AUDIO")
            audio();
        else if (*line == "LOGLEVEL")
            logLevel();
        else if (*line == "SET")
            set();
        else if (*line == "LIST VOICES")
            listVoices();
        else if (*line == "SPEAK")
            speak(Message::Speak);
        else if (*line == "CHAR")
            speak(Message::Char);
        else if (*line == "KEY")
            speak(Message::Key);
        else if (*line == "SOUND_ICON")
            speak(Message::SoundIcon);
        else if (*line == "STOP")
            m_control.requestStop();
        else if (*line == "PAUSE")
            m_control.requestPause();
        else if (command == "DEBUG")
            debug(*line);
        else if (*line == "QUIT")
        {
            // The speech is stopped and waited for before the reply, so no worker output follows
            // 210 OK QUIT.
            stopSpeech();
            m_output.write("210 OK QUIT\n");
            return 0;
        }
        else
            m_output.write("300 ERR UNKNOWN COMMAND\n");
    }
    // The server went away: end the speech and leave.
    stopSpeech();
    return 0;
}

void OutputModule::init()
{
    if (!m_voices.empty())
    {
        m_output.write("399-" + kName + ": already initialized.\n399 ERR CANT INIT MODULE\n");
        return;
    }
    // The module is installed in <prefix>/lib/speech-dispatcher-modules.
    m_config = readModuleConfig(m_configPath, executableFolder() + "/../../" + kInstalledDatabase);
    if (!m_config.logFile.empty() && !logTo(m_config.logFile))
        logLine("cannot write the log file '" + m_config.logFile + "'");
    for (const std::string& problem : m_config.problems)
        logLine(m_configPath + ": " + problem);
    EngineLogRoute::install(false);
    try
    {
        // Voices go into a local map and reach m_voices only once all are loaded and warmed, so a
        // failure leaves m_voices empty and speak keeps refusing.
        std::map<std::string, std::unique_ptr<EngineObjectHost>> voices;
        for (const VoiceEntry& voice : kVoices)
            voices[voice.name] = std::make_unique<EngineObjectHost>(
                m_config.database, findVoiceByName(Utf8ToWide(voice.name)));
        // The default voice last, so that the engine stays ready for it.
        const std::string defaultVoice = m_settings.voiceName(m_config.defaultVoice);
        // When the default names neither listed voice, this loop warms both and the count check
        // skips a second warm-up.
        for (const VoiceEntry& voice : kVoices)
            if (voice.name != defaultVoice)
                warmUp(*voices[voice.name]);
        if (voices.count(defaultVoice))
            warmUp(*voices[defaultVoice]);
        m_voices = std::move(voices);
    }
    catch (const std::exception& error)
    {
        const std::string message = "the voices cannot be loaded from '" + m_config.database + "': " + error.what();
        logLine(message);
        m_output.write("399-" + kName + ": " + message + "\n399 ERR CANT INIT MODULE\n");
        return;
    }
    m_output.write("299-" + kName + ": Initialized successfully.\n299 OK LOADED SUCCESSFULLY\n");
}

void OutputModule::audio()
{
    m_output.write("207 OK RECEIVING AUDIO SETTINGS\n");
    const std::optional<std::vector<std::string>> lines = m_input.readBlock();
    if (!lines)
        return;
    for (const std::string& line : *lines)
    {
        // Only audio_output_method lines are checked; any value but server is refused, and other
        // audio settings are accepted and ignored.
        if (line.rfind("audio_output_method=", 0) == 0 && line != "audio_output_method=server")
        {
            m_output.write("300-" + kName + ": only server audio is supported.\n300 UNKNOWN ERROR\n");
            return;
        }
    }
    m_output.write("203 OK AUDIO INITIALIZED\n");
}

void OutputModule::logLevel()
{
    m_output.write("207 OK RECEIVING LOGLEVEL SETTINGS\n");
    if (m_input.readBlock())
        m_output.write("203 OK LOGLEVEL SET\n");
}

void OutputModule::set()
{
    m_output.write("203 OK RECEIVING SETTINGS\n");
    const std::optional<std::vector<std::string>> lines = m_input.readBlock();
    if (!lines)
        return;
    // A line that SpeechSettings refuses is logged and skipped; the rest of the block still
    // applies.
    for (const std::string& line : *lines)
        if (!m_settings.set(line))
            logLine("setting ignored: '" + line + "'");
    m_output.write("203 OK SETTINGS RECEIVED\n");
}

void OutputModule::listVoices()
{
    std::string reply;
    for (const VoiceEntry& voice : kVoices)
        reply += std::string("200-") + voice.name + "\t" + voice.language + "\tnone\n";
    m_output.write(reply + "200 OK VOICE LIST SENT\n");
}

void OutputModule::speak(Message kind)
{
    if (m_voices.empty())
    {
        m_output.write("301 ERR NOT INITIALIZED\n");
        return;
    }
    m_output.write("202 OK RECEIVING MESSAGE\n");
    const std::optional<std::string> message = m_input.readMessage();
    if (!message)
        return;
    // A message replaces the one under way.
    stopSpeech();
    // reset clears the previous message's requests only after its worker has ended, so the new
    // speech does not start already stopped.
    m_control.reset();
    m_output.write("200 OK SPEAKING\n");
    if (kind == Message::SoundIcon)
    {
        startSoundIcon(*message);
        return;
    }
    const std::string voiceName = m_settings.voiceName(m_config.defaultVoice);
    // Any voice name but the Belarusian one speaks with the Russian voice, and the same test
    // chooses the language of key words.
    EngineObjectHost& voice = *m_voices.at(voiceName == kBelarusianVoice ? kBelarusianVoice : kRussianVoice);
    auto fragments = std::make_unique<FragmentList>(fragmentsOf(kind, *message, voiceName == kBelarusianVoice));
    startSpeech(voice, std::move(fragments), m_settings.speakFlags());
}

std::vector<ScriptFragment> OutputModule::fragmentsOf(Message kind, const std::string& message, bool belarusian) const
{
    FragmentBuilder fragments(m_settings);
    const std::wstring text = Utf8ToWide(message);
    // SPEAK is SSML read from the UTF-8 bytes; a CHAR of exactly one wide character is spelled,
    // and a longer CHAR such as "space" is named like a KEY.
    if (kind == Message::Speak)
        readSsml(message, fragments);
    else if (kind == Message::Char && text.size() == 1)
        fragments.spell(text);
    else
        // A key, or a character the server names ("space").
        fragments.text(keyWords(message, belarusian));
    return fragments.fragments();
}

void OutputModule::startSpeech(EngineObjectHost& voice, std::unique_ptr<FragmentList> fragments, DWORD flags)
{
    // Samples per block use the rate in whole thousands: at 22050 Hz, 22 samples a millisecond, so
    // 50 ms gives 1100 samples.
    const std::size_t blockSamples = voice.outputFormat().nSamplesPerSec / 1000 * m_config.blockLengthMs;
    std::shared_ptr<FragmentList> list(std::move(fragments));
    // The lambda keeps a reference to the voice; this holds because m_voices is only filled once,
    // while empty, and m_worker, declared last, is destroyed first.
    m_worker.start([this, &voice, list, flags, blockSamples] {
        m_output.write("701 BEGIN\n");
        ServerSite site(m_output, m_control, voice.outputFormat().nSamplesPerSec, blockSamples);
        try
        {
            const HRESULT result = voice.speakTo(flags, *list, site);
            if (FAILED(result))
                logLine(std::string("the voice failed to speak a message: ") + HostCallError("Speak", result).what());
        }
        catch (const std::exception& error)
        {
            logLine(std::string("speech failed: ") + error.what());
        }
        // finish runs before the closing event, which tells how the speech ended: a pause at a
        // mark, a stop request, or a normal end.
        site.finish();
        if (site.pausedAtMark())
            m_output.write("704 PAUSE\n");
        else if (m_control.stopRequested())
            m_output.write("703 STOP\n");
        else
            m_output.write("702 END\n");
    });
}

void OutputModule::startSoundIcon(const std::string& icon)
{
    m_worker.start([this, icon] {
        // Line feeds in the icon name become spaces, so the name stays on its one 706 line.
        std::string name = icon;
        std::replace(name.begin(), name.end(), '\n', ' ');
        m_output.write("701 BEGIN\n706-" + name + "\n706 SOUND ICON\n702 END\n");
    });
}

void OutputModule::stopSpeech()
{
    // A stop is requested only while a message is under way, so an idle worker leaves no stale
    // request; waitIdle then blocks until the worker ends.
    if (m_worker.busy())
        m_control.requestStop();
    m_worker.waitIdle();
}

void OutputModule::debug(const std::string& command)
{
    const std::string kOn = "DEBUG ON ";
    if (command.rfind(kOn, 0) == 0)
    {
        const std::string path = command.substr(kOn.size());
        if (!logTo(path))
        {
            m_output.write("303 ERR CANT OPEN DEBUG FILE\n");
            return;
        }
        m_output.write("200 OK DEBUGGING ON\n");
    }
    else if (command == "DEBUG OFF")
        m_output.write("200 OK DEBUGGING OFF\n");
    else
        m_output.write("300 ERR UNKNOWN COMMAND\n");
}

}
