/*
 * Collects the options of conf.txt as a ConfReader sink. OnOption logs each option and passes
 * general options, matched by name in kGeneralOptions, to their setter. It stores audio options
 * that begin with trim. The setters overwrite, so the last file read wins, while emplace ignores a
 * key already in the map, so the first audio value stays.
 */
#include <sapi/front_end_options.h>

#include <string_view>

namespace sapi {

namespace {

constexpr std::string_view kTrueInitials = "1txyTXY";
constexpr std::string_view kAudioPrefix = "trim";

bool IsTrue(const std::string& value)
{
    // Only the first character counts: "yes", "true" and "1" are true, while "no", "0" and an
    // empty value are false.
    return !value.empty() && kTrueInitials.find(value.front()) != std::string_view::npos;
}

bool IsGeneralSection(const std::string& section)
{
    // An empty section name counts as general, just as "general" does.
    return section.empty() || section == "general";
}

}

const FrontEndOptions::GeneralOption FrontEndOptions::kGeneralOptions[] = {
    {"debug", &FrontEndOptions::SetDebug},
    {"resource", &FrontEndOptions::SetResource},
    {"athok", &FrontEndOptions::SetAthok},
};

FrontEndOptions::FrontEndOptions(FileLog& log) : m_log(log)
{
}

bool FrontEndOptions::OnOption(ConfReader& reader)
{
    const std::string& section = reader.GetSection();
    const std::string& option = reader.GetOption();
    m_log.Write(L"section: %S, option: %S, value: %S", section, option, reader.GetValue());
    if (IsGeneralSection(section))
    {
        // Names are compared exactly, so "Debug" matches no entry.
        for (const GeneralOption& general : kGeneralOptions)
            if (option == general.name)
                (this->*general.apply)(reader.GetValue());
    }
    else if (section == "audio" && option.compare(0, kAudioPrefix.size(), kAudioPrefix) == 0)
    {
        m_audioOptions.emplace(option, reader.GetValue());
    }
    return true;
}

void FrontEndOptions::SetDebug(const std::string& value)
{
    m_debug = IsTrue(value);
    // The log follows this flag, so a later file's debug=0 switches it off again.
    m_log.SetEnabled(m_debug);
}

void FrontEndOptions::SetResource(const std::string& value)
{
    m_resource = value;
}

void FrontEndOptions::SetAthok(const std::string& value)
{
    m_athok = IsTrue(value);
}

}
