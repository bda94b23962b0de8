// Whole-run speed and memory of the engine's speech, beside espeak-ng on the
// same text:
//
//     speech_bench --db DATABASE --text TEXT [--lang ru] [--espeak PROGRAM]
//                  [--short SENTENCE] [--memory-words N,...]
//
// TEXT has one sentence per line; the engine gets one sentence a run, as the
// voice front-end gives it. Measured: words per second from text to labels
// (pipeline "TextToLabs"); the speed of the whole text-to-speech path as
// audio seconds per second of processing; the time from the start of a run
// to the first samples for a short sentence; the peak resident memory; and,
// in child processes, the peak resident memory of speaking N words of the
// text (repeated as needed) chunk by chunk. `--speak-words N` is that child.
#include "bench_text.h"
#include "child_process.h"
#include "speech_engine.h"
#include "wav_duration.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace veltra::bench;

namespace {

constexpr int kFirstAudioRuns = 21;
constexpr int kEspeakShortRuns = 5;

struct Options
{
    std::string database;
    std::string text;
    std::string language = "ru";
    std::string espeak = "espeak-ng";
    std::string shortSentence = "Добрый день, как ваши дела?";
    std::vector<std::size_t> memoryWords = {5000, 20000};
    std::size_t speakWords = 0;
};

Options parseOptions(int argc, char** argv)
{
    std::map<std::string, std::string> values;
    for (int i = 1; i + 1 < argc; i += 2)
        values[argv[i]] = argv[i + 1];
    if (argc % 2 == 0 || !values.count("--db") || !values.count("--text"))
        throw std::invalid_argument("usage: speech_bench --db DATABASE --text TEXT [--lang ru] [--espeak PROGRAM] "
                                    "[--short SENTENCE] [--memory-words N,...]");
    Options options;
    options.database = values["--db"];
    options.text = values["--text"];
    if (values.count("--lang"))
        options.language = values["--lang"];
    if (values.count("--espeak"))
        options.espeak = values["--espeak"];
    if (values.count("--short"))
        options.shortSentence = values["--short"];
    if (values.count("--memory-words"))
    {
        options.memoryWords.clear();
        std::istringstream counts(values["--memory-words"]);
        for (std::string count; std::getline(counts, count, ',');)
            options.memoryWords.push_back(std::stoul(count));
    }
    if (values.count("--speak-words"))
        options.speakWords = std::stoul(values["--speak-words"]);
    return options;
}

double mebibytes(long kibibytes)
{
    return kibibytes / 1024.0;
}

long ownPeakResidentKiB()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The child of the memory figure: speaks, prints the seconds and the
// samples of the audio.
int speakWords(const Options& options)
{
    const BenchText text = repeatedText(readBenchText(options.text), options.speakWords);
    SpeechEngine engine(options.database, options.language);
    engine.configure("TextToSpeech");
    const SpeechFigures figures = engine.speak(text.sentences);
    std::cout << figures.audioSeconds << " " << figures.samples << "\n";
    return 0;
}

struct EspeakFigures
{
    double wordsPerSecond = 0.0;
    double realTime = 0.0;
    double audioSeconds = 0.0;
    double shortSeconds = 0.0;
    long peakResidentKiB = 0;
};

// espeak-ng on the same text: text to phonemes (-x, no sound), text to a
// WAV file, and a whole run of the short sentence.
EspeakFigures measureEspeak(const Options& options, const BenchText& text)
{
    char folder[] = "/tmp/veltra-bench-XXXXXX";
    if (!mkdtemp(folder))
        throw std::runtime_error("Cannot make a temporary folder.");
    const std::string wav = std::string(folder) + "/espeak.wav";
    const std::vector<std::string> voice = {options.espeak, "-v", options.language};
    const auto command = [&voice](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), voice.begin(), voice.end());
        return arguments;
    };
    EspeakFigures figures;
    const ChildRun phonemes = runChild(command({"-q", "-x", "-f", options.text}));
    const ChildRun speech = runChild(command({"-w", wav, "-f", options.text}));
    if (phonemes.exitStatus != 0 || speech.exitStatus != 0)
        throw std::runtime_error(options.espeak + " failed.");
    figures.wordsPerSecond = text.words / phonemes.seconds;
    figures.audioSeconds = wavDuration(wav);
    figures.realTime = figures.audioSeconds / speech.seconds;
    figures.peakResidentKiB = speech.peakResidentKiB;
    std::vector<double> shortRuns;
    for (int i = 0; i < kEspeakShortRuns; ++i)
        shortRuns.push_back(runChild(command({"-w", wav, options.shortSentence})).seconds);
    figures.shortSeconds = median(shortRuns);
    std::remove(wav.c_str());
    rmdir(folder);
    return figures;
}

void printRow(const char* what, double veltra, const EspeakFigures* espeak, double espeakValue, int precision)
{
    std::printf("%-44s %12.*f", what, precision, veltra);
    if (espeak)
        std::printf(" %12.*f %10.2f", precision, espeakValue, veltra / espeakValue);
    std::printf("\n");
}

int bench(const Options& options)
{
    const BenchText text = readBenchText(options.text);
    SpeechEngine engine(options.database, options.language);

    engine.configure("TextToLabs");
    const double labelSeconds = engine.labelSeconds(text.sentences);

    engine.configure("TextToSpeech");
    const SpeechFigures speech = engine.speak(text.sentences);
    const double speechSeconds = speech.textSeconds + speech.synthesisSeconds;

    // The first run after a configuration warms the caches; the median of
    // the runs after it is the figure.
    engine.firstAudioSeconds(options.shortSentence);
    std::vector<double> firstAudio;
    for (int i = 0; i < kFirstAudioRuns; ++i)
        firstAudio.push_back(engine.firstAudioSeconds(options.shortSentence));
    const long peakResident = ownPeakResidentKiB();

    std::vector<std::pair<std::size_t, ChildRun>> memory;
    for (const std::size_t words : options.memoryWords)
    {
        memory.emplace_back(words, runChild({"/proc/self/exe", "--db", options.database, "--text", options.text, "--lang",
                                             options.language, "--speak-words", std::to_string(words)}));
        if (memory.back().second.exitStatus != 0)
            throw std::runtime_error("The memory run of " + std::to_string(words) + " words failed.");
    }

    const bool withEspeak = isProgramAvailable(options.espeak);
    EspeakFigures espeak;
    if (withEspeak)
        espeak = measureEspeak(options, text);
    const EspeakFigures* other = withEspeak ? &espeak : nullptr;

    std::printf("Text: %s (%zu sentences, %zu words), database: %s, language: %s\n", options.text.c_str(),
                text.sentences.size(), text.words, options.database.c_str(), options.language.c_str());
    std::printf("Audio: Veltra %.1f s", speech.audioSeconds);
    if (withEspeak)
        std::printf(", espeak-ng %.1f s", espeak.audioSeconds);
    std::printf("\n\n%-44s %12s", "", "Veltra");
    if (withEspeak)
        std::printf(" %12s %10s", "espeak-ng", "ratio");
    std::printf("\n");
    printRow("text to labels, words/s (espeak-ng: -x)", text.words / labelSeconds, other, espeak.wordsPerSecond, 0);
    printRow("text to speech, audio s per s (x real time)", speech.audioSeconds / speechSeconds, other, espeak.realTime, 1);
    printRow("first audio, short sentence, ms", 1000 * median(firstAudio), other, 1000 * espeak.shortSeconds, 1);
    printRow("peak resident memory, MiB", mebibytes(peakResident), other, mebibytes(espeak.peakResidentKiB), 1);
    if (!withEspeak)
        std::printf("(espeak-ng not found: install it with VELTRA_BENCH_ESPEAK=1 bash scripts/bench.sh, or apt-get install espeak-ng)\n");
    std::printf("\nText to speech: %.1f s for the text runs, %.1f s for the synthesis.\n", speech.textSeconds,
                speech.synthesisSeconds);
    std::printf("First audio: \"%s\", median of %d runs (espeak-ng: its whole process, median of %d).\n",
                options.shortSentence.c_str(), kFirstAudioRuns, kEspeakShortRuns);
    std::printf("\nSpeech output chunk by chunk (streaming form), one process each:\n");
    for (const auto& run : memory)
    {
        double audioSeconds = 0.0;
        double samples = 0.0;
        std::istringstream(run.second.output) >> audioSeconds >> samples;
        std::printf("  %6zu words: peak resident memory %.1f MiB; %.0f s of audio (%.1f MiB as 16-bit samples)\n",
                    run.first, mebibytes(run.second.peakResidentKiB), audioSeconds, samples * 2 / (1024.0 * 1024.0));
    }
    return 0;
}

}

int main(int argc, char** argv)
{
    try
    {
        const Options options = parseOptions(argc, argv);
        return options.speakWords > 0 ? speakWords(options) : bench(options);
    }
    catch (const std::exception& e)
    {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
