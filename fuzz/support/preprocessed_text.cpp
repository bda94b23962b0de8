#include "preprocessed_text.h"

#include "conf_folder.h"
#include "fuzz_input.h"

#include <sapi/engine.h>
#include <sapi/platform/wide_string.h>
#include <sapi/preprocessor.h>
#include <sapi/preprocessor_event_sink.h>

#include <exception>
#include <vector>

namespace veltra { namespace fuzz {

namespace {

// Takes every sentence, as a host that never aborts.
class SentenceSink : public sapi::IPreprocessorEventSink
{
public:
    bool OnText(sapi::Preprocessor&, const std::wstring&) override { return true; }
};

}

int preprocessWithLanguageFile(const wchar_t* fileName, const std::uint8_t* data, std::size_t size)
{
    static ConfFolder folder;
    if (size == 0)
        return 0;
    const bool belarusian = (data[0] & 1) != 0;
    const std::vector<std::string> pieces = piecesOf(bytesOf(data + 1, size - 1), 2);
    folder.write(sapi::platform::WideToUtf8(std::wstring(belarusian ? L"be/" : L"ru/") + fileName), pieces[0]);

    sapi::ConfReader reader = folder.reader();
    sapi::Preprocessor preprocessor(folder.log());
    preprocessor.Configure(reader);
    preprocessor.SetLanguage(belarusian ? sapi::Engine::kBelarusian : sapi::Engine::kRussian);
    preprocessor.SetPunctuationMode((data[0] & 2) ? sapi::Preprocessor::kSpokenPunctuation
                                                  : sapi::Preprocessor::kSilentPunctuation);
    SentenceSink sink;
    try
    {
        preprocessor.Process(sapi::platform::Utf8ToWide(textOf(pieces[1])), sink);
    }
    catch (const std::exception&)
    {
        // What the user's files make the preprocessing refuse (a pattern
        // that is no regular expression) fails the text: the engine object
        // reports it to the host.
    }
    return 0;
}

} }
