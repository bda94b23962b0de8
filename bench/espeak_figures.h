#pragma once

#include "bench_text.h"

#include <string>
#include <vector>

namespace veltra { namespace bench {

// espeak-ng (Debian's) on the same tasks, each its whole process.
struct EspeakFigures
{
    // Text to phonemes (-x, no sound).
    double wordsPerSecond = 0.0;
    // Text to a WAV file: audio seconds per wall-clock second.
    double realTime = 0.0;
    double audioSeconds = 0.0;
    long peakResidentKiB = 0;
    // A whole run of the one-word message into a WAV file, median of `runs`.
    double messageSeconds = 0.0;
};

// `program` speaks `language`; `textPath` is the text file whose sentences
// `text` holds. The text-to-speech run goes through `intermediary`, the
// command of a small process that reports the seconds and the peak memory
// of the command after it (see peak_memory.h). Throws std::runtime_error
// when espeak-ng fails.
EspeakFigures measureEspeak(const std::string& program, const std::string& language, const std::string& textPath,
                            const BenchText& text, int runs, const std::vector<std::string>& intermediary);

} }
