// veltra-say: speaks text with the Veltra engine, through the engine object
// as a speech-API host does or with the engine alone, or shows what the
// engine makes of it (--dump). Its interface is a contract for scripts and
// tests.
#include "engine_session.h"
#include "host_prosody.h"
#include "label_dump.h"
#include "options.h"
#include "pipeline_input.h"
#include "speech_output_path.h"
#include "speech_streamer.h"
#include "text_input.h"
#include "token_dump.h"
#include "word_dump.h"

#include <speech-host/engine_log_route.h>
#include <speech-host/engine_object_host.h>
#include <speech-host/fragment_list.h>
#include <speech-host/speech_output_file.h>
#include <speech-host/wav_writer.h>

#include <sapi/platform/wide_string.h>
#include <sapi/shared_engine.h>

#include <base/memory/default_allocator.h>
#include <core/data/token_description.h>

#include <unistd.h>

#include <exception>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace veltra;

// Runs the input through the pipeline and prints what it became; nothing is
// printed when the engine fails.
int dump(EngineSession& session, const Options& options, const tts::engine::TokenDescriptionList& input)
{
    using namespace tts::engine;
    TokenDescriptionList output{input.get_allocator()};
    session.aggregator().run(input, output);
    if (options.dump == DumpKind::Labels)
        writeLabelDump(output, std::cout);
    else
        writeTokenDump(output, std::cout);
    std::cout.flush();
    return 0;
}

// Runs the text through the speech pipeline; the session's listener prints
// its words.
int dumpWords(EngineSession& session, const std::string& text)
{
    session.aggregator().run(text.c_str());
    return 0;
}

// Speaks the text into the output as a WAV stream; a run that fails leaves
// no output file behind.
int speak(EngineSession& session, const std::string& text, const std::string& outputPath)
{
    tts::engine::Aggregator& aggregator = session.aggregator();
    aggregator.run(text.c_str());
    SpeechOutputFile output(outputPath);
    WavWriter writer(output.descriptor(), output.name(), aggregator.getSampleFreq());
    SpeechStreamer(aggregator, writer).writeAll();
    writer.finish();
    output.close();
    return 0;
}

// Speaks the text through the engine object, as one fragment with the
// options' prosody in the host's units; with --dump words the speech is
// made but not kept, and the words of every sentence the engine gets are
// printed instead.
int speakThroughEngineObject(const Options& options, const std::string& text, const std::string& outputPath)
{
    EngineLogRoute::install(options.verbose);
    WordDumpListener words(stdout);
    if (options.dump == DumpKind::Words)
        sapi::SharedEngine::Instance().Watch(words, WordDumpListener::kCalls);
    EngineObjectHost host(options.database, options.voice);
    ScriptFragment fragment;
    fragment.text = sapi::platform::Utf8ToWide(text);
    fragment.rate = hostRate(options.rate);
    fragment.pitch = hostPitch(options.pitch);
    fragment.volume = static_cast<sapi::platform::USHORT>(options.volume);
    std::vector<ScriptFragment> fragments;
    fragments.push_back(std::move(fragment));
    SiteActions actions;
    actions.bookmarks = false;
    const sapi::platform::DWORD flags = options.speakPunctuation ? sapi::platform::SPF_NLP_SPEAK_PUNC : 0;
    if (options.dump != DumpKind::Words)
    {
        speakIntoWav(host, flags, FragmentList(std::move(fragments)), actions, outputPath);
        return 0;
    }
    RecordingSite site(actions, [](const std::int16_t*, std::size_t) {});
    host.speak(flags, FragmentList(std::move(fragments)), site);
    return 0;
}

}

int main(int argc, char** argv)
{
    using namespace tts::engine;
    // The engine path's process-wide allocator; the engine object's host
    // makes its own, and only one may live at a time.
    std::optional<DefaultAllocator> allocator;
    std::optional<TokenDescriptionList> input;
    Options options;
    std::string text;
    std::string outputPath;
    try
    {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help)
        {
            std::cout << usageLine() << "\n" << helpText() << "\n";
            return 0;
        }
        const bool speech = options.dump == DumpKind::None;
        if (speech)
            outputPath = speechOutputPath(options, isatty(STDOUT_FILENO));
        const bool fromText = speech || options.dump == DumpKind::Words;
        if (options.database.empty())
            options.database = defaultDatabasePath();
        if (access(options.database.c_str(), R_OK) != 0)
            throw UsageError("cannot read the resource database '" + options.database + "'");
        if (!speaksThroughEngineObject(options))
            allocator.emplace();
        if (fromText)
        {
            text = readInputText(options);
        }
        else
        {
            input.emplace(StlAllocator<TokenDescription>(*allocator));
            readPipelineInput(options, *input);
        }
    }
    catch (const UsageError& e)
    {
        std::cerr << "veltra-say: " << e.what() << "\n" << usageLine() << "\n";
        return 2;
    }

    try
    {
        if (speaksThroughEngineObject(options))
            return speakThroughEngineObject(options, text, outputPath);
        EngineSession session(*allocator, options, options.database);
        if (options.dump == DumpKind::Words)
            return dumpWords(session, text);
        return options.dump == DumpKind::None ? speak(session, text, outputPath) : dump(session, options, *input);
    }
    catch (const std::exception& e)
    {
        std::cerr << "veltra-say: " << e.what() << "\n";
        return 1;
    }
}
