#pragma once

#include <sapi/conf_reader.h>
#include <sapi/file_log.h>

#include <map>
#include <string>

namespace sapi {

// The options of the front-end's own conf.txt. Read from several folders in
// order, "debug", "resource" and "athok" take the value read last, while of
// the audio options the value read first is kept.
class FrontEndOptions : public ConfReader::IEventSink
{
public:
    // `log` is the log that "debug" switches on and off.
    explicit FrontEndOptions(FileLog& log = FileLog::Instance());

    bool OnOption(ConfReader& reader) override;

    bool IsDebug() const { return m_debug; }
    // The resource database's path (UTF-8); "" when no file gave one.
    const std::string& GetResource() const { return m_resource; }
    // The single-letter language switch.
    bool IsAthok() const { return m_athok; }
    // Options of section "audio" whose names begin with "trim".
    const std::map<std::string, std::string>& GetAudioOptions() const { return m_audioOptions; }

private:
    void SetDebug(const std::string& value);
    void SetResource(const std::string& value);
    void SetAthok(const std::string& value);

    struct GeneralOption
    {
        const char* name;
        void (FrontEndOptions::*apply)(const std::string& value);
    };
    static const GeneralOption kGeneralOptions[];

    FileLog& m_log;
    bool m_debug = false;
    std::string m_resource;
    bool m_athok = true;
    std::map<std::string, std::string> m_audioOptions;
};

}
