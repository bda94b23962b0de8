/*
 * Picks where speech goes. An -o path wins; without one it is standard output, which is refused
 * when it is a terminal.
 */
#include "speech_output_path.h"

#include <speech-host/speech_output_file.h>

namespace veltra {

std::string speechOutputPath(const Options& options, bool standardOutputIsTerminal)
{
    if (!options.output.empty())
        return options.output;
    if (standardOutputIsTerminal)
        throw UsageError("standard output is a terminal; give -o FILE.wav (or -o - to force)");
    return SpeechOutputFile::kStandardOutput;
}

}
