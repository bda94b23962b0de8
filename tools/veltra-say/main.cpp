// veltra-say: speaks text with the Veltra engine, or shows what the engine
// makes of it (--dump). Its interface is a contract for scripts and tests.
#include "engine_session.h"
#include "label_dump.h"
#include "options.h"
#include "pipeline_input.h"
#include "speech_output_file.h"
#include "speech_streamer.h"
#include "text_input.h"
#include "token_dump.h"
#include "wav_writer.h"

#include <base/memory/default_allocator.h>
#include <core/data/token_description.h>

#include <unistd.h>

#include <climits>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace veltra;

// The database the build puts beside its tools: <build>/resources.db for a
// tool at <build>/bin/veltra-say, whatever the working directory is.
std::string defaultDatabasePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return "resources.db";
    std::string executable(buffer, static_cast<std::size_t>(length));
    const std::string binFolder = executable.substr(0, executable.find_last_of('/'));
    return binFolder.substr(0, binFolder.find_last_of('/')) + "/resources.db";
}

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

}

int main(int argc, char** argv)
{
    tts::engine::DefaultAllocator allocator;
    tts::engine::TokenDescriptionList input{tts::engine::StlAllocator<tts::engine::TokenDescription>(allocator)};
    Options options;
    std::string text;
    std::string outputPath;
    try
    {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help)
        {
            std::cout << usageLine() << "\n";
            return 0;
        }
        const bool speech = options.dump == DumpKind::None;
        if (speech)
            outputPath = speechOutputPath(options, isatty(STDOUT_FILENO));
        if (options.database.empty())
            options.database = defaultDatabasePath();
        if (access(options.database.c_str(), R_OK) != 0)
            throw UsageError("cannot read the resource database '" + options.database + "'");
        if (speech)
            text = readInputText(options);
        else
            readPipelineInput(options, input);
    }
    catch (const UsageError& e)
    {
        std::cerr << "veltra-say: " << e.what() << "\n" << usageLine() << "\n";
        return 2;
    }

    try
    {
        EngineSession session(allocator, options, options.database);
        return options.dump == DumpKind::None ? speak(session, text, outputPath) : dump(session, options, input);
    }
    catch (const std::exception& e)
    {
        std::cerr << "veltra-say: " << e.what() << "\n";
        return 1;
    }
}
