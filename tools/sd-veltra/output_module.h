#pragma once

#include <sd-veltra/module_config.h>
#include <sd-veltra/protocol_input.h>
#include <sd-veltra/protocol_output.h>
#include <sd-veltra/speech_control.h>
#include <sd-veltra/speech_settings.h>
#include <sd-veltra/speech_worker.h>

#include <speech-host/engine_object_host.h>
#include <speech-host/fragment_list.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veltra {

// A speech-dispatcher output module: it reads the server's commands on one
// descriptor and answers, sends events and audio on another, speaking each
// message through the engine object of its voice as a speech-API host does.
class OutputModule
{
public:
    // `configPath` is the module's configuration file the server names.
    OutputModule(std::string configPath, int input, int output);

    // Serves commands until QUIT or the end of the input; the exit status.
    int run();

private:
    // The kinds of message the server sends for speaking.
    enum class Message
    {
        Speak,
        Char,
        Key,
        SoundIcon
    };

    void init();
    void audio();
    void logLevel();
    void set();
    void listVoices();
    void speak(Message kind);
    void debug(const std::string& command);

    // The fragments of a message of the given kind.
    std::vector<ScriptFragment> fragmentsOf(Message kind, const std::string& message, bool belarusian) const;
    void startSpeech(EngineObjectHost& voice, std::unique_ptr<FragmentList> fragments, sapi::platform::DWORD flags);
    void startSoundIcon(const std::string& icon);
    // Stops the speech under way, if any, and waits for its end.
    void stopSpeech();

    const std::string m_configPath;
    ProtocolInput m_input;
    ProtocolOutput m_output;
    ModuleConfig m_config;
    SpeechSettings m_settings;
    SpeechControl m_control;
    // By voice name; empty until INIT succeeds.
    std::map<std::string, std::unique_ptr<EngineObjectHost>> m_voices;
    // Last, so that its speech ends before anything it uses goes.
    SpeechWorker m_worker;
};

}
