/*
 * Runs espeak-ng as separate processes on the bench text and on the one-word message, each timed
 * as a whole process. It turns those timings, the intermediary's figures and the WAV length into
 * EspeakFigures. A temporary folder holds the WAV and is removed at the end.
 */
#include "espeak_figures.h"

#include "child_process.h"
#include "figure_lines.h"
#include "fixed_texts.h"
#include "stopwatch.h"
#include "wav_duration.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace veltra { namespace bench {

EspeakFigures measureEspeak(const std::string& program, const std::string& language, const std::string& textPath,
                            const BenchText& text, int runs, const std::vector<std::string>& intermediary)
{
    char folder[] = "/tmp/veltra-bench-XXXXXX";
    // mkdtemp rewrites the XXXXXX in `folder` itself, so the array then holds the real name.
    if (!mkdtemp(folder))
        throw std::runtime_error("Cannot make a temporary folder.");
    const std::string wav = std::string(folder) + "/espeak.wav";
    const auto command = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {program, "-v", language});
        return arguments;
    };
    EspeakFigures figures;
    const ChildRun phonemes = runChild(command({"-q", "-x", "-f", textPath}));
    std::vector<std::string> speech = command({"-w", wav, "-f", textPath});
    // The intermediary goes first, so runChild starts it with the espeak-ng command as its
    // arguments. Its output carries "seconds" and "peak_resident_kib".
    speech.insert(speech.begin(), intermediary.begin(), intermediary.end());
    const ChildRun speechRun = runChild(speech);
    if (phonemes.exitStatus != 0 || speechRun.exitStatus != 0)
        throw std::runtime_error(program + " failed.");
    const FigureLines speechFigures = parseFigureLines(speechRun.output);
    // phonemes.seconds is the wall time of the whole process, start-up included.
    figures.wordsPerSecond = text.words / phonemes.seconds;
    figures.audioSeconds = wavDuration(wav);
    // For example, 60 audio seconds made in 4 seconds gives 15.
    figures.realTime = figures.audioSeconds / figureOf(speechFigures, "seconds");
    figures.peakResidentKiB = static_cast<long>(figureOf(speechFigures, "peak_resident_kib"));
    figures.messageSeconds =
        medianOf(runs, [&] { return runChild(command({"-w", wav, kFirstAudioSentences[0].text})).seconds; });
    // The WAV goes first, since rmdir removes only an empty folder.
    std::remove(wav.c_str());
    rmdir(folder);
    return figures;
}

} }
