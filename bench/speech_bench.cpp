// Every speed and memory figure of the engine, beside today's synthesis
// (stock hts_engine on the same labels) and espeak-ng, as one table:
//
//     speech_bench --db DATABASE --text TEXT [--lang ru] [--other-lang be]
//                  [--espeak PROGRAM] [--runs N] [--memory-words N,...]
//                  [--long-words N] [--time-limit SECONDS]
//
// TEXT has one sentence per line; the engine gets one sentence a run, as the
// voice front-end gives it. docs/performance.md tells what each figure
// measures. Figures that need a fresh process, or the front-end (which keeps
// its engine until the process ends), come from child processes of this
// program, started with `--child MODE`; `--peak-of COMMAND...` runs another
// program and reports its peak memory (see peak_memory.h).
#include "bench_text.h"
#include "child_process.h"
#include "engine_figures.h"
#include "espeak_figures.h"
#include "figure_lines.h"
#include "figure_table.h"
#include "fixed_texts.h"
#include "front_end_figures.h"
#include "peak_memory.h"
#include "stock_synthesiser.h"
#include "stopwatch.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace veltra::bench;

namespace {

// Thrown as the message of std::invalid_argument when the arguments cannot be parsed; main prints
// it and exits with 1.
constexpr const char* kUsage =
    "usage: speech_bench --db DATABASE --text TEXT [--lang ru] [--other-lang be] [--espeak PROGRAM] [--runs N] "
    "[--memory-words N,...] [--long-words N] [--time-limit SECONDS]";

// The first argument that makes this program report another one's peak memory.
constexpr const char* kPeakOf = "--peak-of";

// Fresh processes of the first-configuration figure.
constexpr int kFirstConfigurationRuns = 5;

// The bench's settings, with defaults used when an option is not given; each field is filled from
// the option of the same meaning in parseOptions.
struct Options
{
    std::string database;
    std::string text;
    std::string language = "ru";
    std::string otherLanguage = "be";
    std::string espeak = "espeak-ng";
    int runs = 21;
    // Each count here becomes one "speak-words" child and one memory row, in this order.
    std::vector<std::size_t> memoryWords = {5000, 20000};
    std::size_t longWords = 8000;
    // Passed only to the long-input children; a child still running after this many seconds is
    // reported as stopped.
    double timeLimit = 60.0;
    // Set in a child process: what it measures, and its argument.
    std::string child;
    // Read from "--argument"; empty for modes that take none.
    std::string childArgument;
};

Options parseOptions(int argc, char** argv)
{
    std::map<std::string, std::string> values;
    // Every argument after the program name is read as a name and value pair; a name given twice
    // keeps its last value, and names not read below are ignored.
    for (int i = 1; i + 1 < argc; i += 2)
        values[argv[i]] = argv[i + 1];
    // An even argc means an odd number of arguments after the program name, so one name has no
    // value. For example, "speech_bench --db d --text t" has argc 5 and parses, while adding a
    // lone "--runs" gives argc 6 and the usage error.
    if (argc % 2 == 0 || !values.count("--db") || !values.count("--text"))
        throw std::invalid_argument(kUsage);
    Options options;
    options.database = values["--db"];
    options.text = values["--text"];
    // Copies a string option only when given, leaving the default otherwise.
    const auto take = [&values](const char* name, std::string& value) {
        if (values.count(name))
            value = values[name];
    };
    take("--lang", options.language);
    take("--other-lang", options.otherLanguage);
    take("--espeak", options.espeak);
    take("--child", options.child);
    take("--argument", options.childArgument);
    if (values.count("--runs"))
        options.runs = std::stoi(values["--runs"]);
    if (values.count("--long-words"))
        options.longWords = std::stoul(values["--long-words"]);
    if (values.count("--time-limit"))
        options.timeLimit = std::stod(values["--time-limit"]);
    if (values.count("--memory-words"))
    {
        options.memoryWords.clear();
        // A comma-separated list, e.g. "1000,4000" gives two memory children of 1000 and 4000
        // words.
        std::istringstream counts(values["--memory-words"]);
        for (std::string count; std::getline(counts, count, ',');)
            options.memoryWords.push_back(std::stoul(count));
    }
    return options;
}

// The long inputs of the text path: the figure's name for it, the engine's
// settings and the most seconds its text run should take (0: no goal).
// The hostile ones are what a screen reader may hand over from a screen.
struct LongInput
{
    // Also the child argument of the long-input child that measures it.
    const char* name;
    // Null only for "words", whose row name is built from the "--long-words" count instead.
    const char* description;
    bool speakPunctuation;
    bool morphology;
    // A goal of 0 gives the row no goal.
    double goalSeconds;
};

// The order here is the order the long-input children run in and of their rows in the table;
// textFigures pairs runs with entries by index.
const LongInput kLongInputs[] = {
    {"words", nullptr, false, false, 0.5},
    {"word", "a 20,000-letter word", false, false, 0.5},
    {"number", "a 10,000-digit number", false, false, 0.5},
    {"sentence", "50,000 words in one sentence", false, false, 0},
    {"commas", "\", \" 300,000 times", false, false, 0},
    {"dots", "1 MB of \".\", punctuation spoken", true, false, 0},
    {"letters", "a 100,000-letter word", false, false, 0},
    {"letters-morphology", "a 100,000-letter word, morphology", false, true, 0},
    {"digits", "a 100,000-digit number", false, false, 0},
    {"nested", "a word in 100,000 nested elements", false, false, 0},
    {"unknown-script", "100,000 characters of an unknown script", false, false, 0},
};

// An unknown name throws, which in a child ends it with exit status 1.
const LongInput& findLongInput(const std::string& name)
{
    for (const LongInput& input : kLongInputs)
        if (name == input.name)
            return input;
    throw std::invalid_argument("Unknown long input " + name + ".");
}

// Builds the input text for each name of kLongInputs; "letters" and "letters-morphology" get the
// same text and differ only in the morphology setting.
std::string longInput(const Options& options, const std::string& name)
{
    if (name == "words")
        return wordsWithoutPunctuation(readBenchText(options.text), options.longWords);
    if (name == "word")
        return longWord(20000);
    if (name == "number")
        return longNumber(10000);
    if (name == "sentence")
        return wordsWithoutPunctuation(readBenchText(options.text), 50000);
    if (name == "commas")
        return repeatedText(", ", 300000);
    if (name == "dots")
        return repeatedText(".", 1000000);
    if (name == "letters" || name == "letters-morphology")
        return longWord(100000);
    if (name == "digits")
        return longNumber(100000);
    if (name == "nested")
        return nestedMarkup(100000);
    if (name == "unknown-script")
        return repeatedText("\u4E00", 100000);
    throw std::invalid_argument("Unknown long input " + name + ".");
}

// The engine settings come from the input's entry, the language from the options; the text is
// built only after the entry is found, so an unknown name fails before any text is made.
int measureLongInput(const Options& options, const std::string& name)
{
    const LongInput& input = findLongInput(name);
    EngineSettings settings;
    settings.language = options.language;
    settings.speakPunctuation = input.speakPunctuation;
    settings.morphology = input.morphology;
    return measureLongInput(options.database, settings, longInput(options, name));
}

// Runs the one measurement that "--child" names; the value returned is this process's exit status,
// which runSelf checks.
int runAsChild(const Options& options)
{
    if (options.child == "first-configuration")
        return measureFirstConfiguration(options.database, options.language);
    if (options.child == "first-audio")
        return measureFirstAudio(options.database, options.language, options.runs);
    if (options.child == "long-input")
        return measureLongInput(options, options.childArgument);
    if (options.child == "speak-words")
    {
        // The child argument is the word count, parsed with stoul and handed to repeatedText with
        // the bench text.
        const BenchText text = repeatedText(readBenchText(options.text), std::stoul(options.childArgument));
        return speakTexts(options.database, {{options.language, text.sentences}});
    }
    // One Russian and one Belarusian sentence in a single process, so its peak memory covers both
    // voices, as memoryFigures labels it.
    if (options.child == "both-languages")
        return speakTexts(options.database, {{"ru", {kFirstAudioSentences[1].text}}, {"be", {kBelarusianSentence}}});
    if (options.child == "front-end")
        return measureFrontEnd(options.database, options.runs);
    if (options.child == "text-runs")
        return measureTextRuns(options.database, options.language, readBenchText(options.text));
    throw std::invalid_argument("Unknown child " + options.child + ".");
}

// Runs this program as a child that measures `mode`; throws when it fails.
ChildRun runSelf(const Options& options, const std::string& mode, const std::string& argument = "",
                 double timeLimit = 0.0)
{
    // "/proc/self/exe" runs this same program again. Only the options runAsChild reads are passed
    // on. "--argument" is passed even when empty, so the arguments stay in name and value pairs
    // and parse.
    ChildRun run = runChild({"/proc/self/exe", "--db", options.database, "--text", options.text, "--lang",
                             options.language, "--runs", std::to_string(options.runs), "--long-words",
                             std::to_string(options.longWords), "--child", mode, "--argument", argument},
                            timeLimit);
    // A timed-out child is not an error here: textFigures reads timedOut and notes the row as
    // stopped.
    if (run.exitStatus != 0 && !run.timedOut)
        throw std::runtime_error("The child process " + mode + " " + argument + " failed.");
    return run;
}

double mebibytes(double kibibytes)
{
    return kibibytes / 1024.0;
}

struct StockFigures
{
    double seconds = 0.0;
    double audioSeconds = 0.0;
};

// Times only the stock synthesiser's synthesise calls over label chunks already made; audio
// seconds are the summed samples over its sample frequency.
StockFigures synthesiseStock(const Options& options, const std::vector<LabelChunk>& chunks)
{
    StockSynthesiser synthesiser(options.database, voiceResourceName(options.language));
    std::size_t samples = 0;
    const Clock::time_point start = Clock::now();
    for (const LabelChunk& chunk : chunks)
        samples += synthesiser.synthesise(chunk);
    StockFigures figures;
    figures.seconds = secondsSince(start);
    figures.audioSeconds = static_cast<double>(samples) / synthesiser.sampleFreq();
    return figures;
}

// Fills a table figure; a value of nullopt leaves the row without a number.
Figure figure(const std::string& name, std::optional<double> value, int precision, Goal goal = {})
{
    Figure result;
    result.name = name;
    result.value = value;
    result.precision = precision;
    result.goal = goal;
    return result;
}

// A figure in milliseconds; `goal` is the most it should be.
Figure milliseconds(const std::string& name, double seconds, std::optional<double> goal)
{
    // The seconds are turned into milliseconds with one decimal, e.g. 0.0123 s gives 12.3 under
    // "name, ms"; the goal is already in milliseconds and becomes an at-most goal, and no goal
    // leaves the default Goal.
    return figure(name + ", ms", 1000 * seconds, 1, goal ? Goal{Goal::AtMost, *goal} : Goal{});
}

// Without an other value the figure is returned unchanged, so a missing espeak-ng only drops the
// comparison.
Figure compared(Figure figure, const std::string& otherName, std::optional<double> other)
{
    if (other)
    {
        figure.otherName = otherName;
        figure.other = other;
    }
    return figure;
}

// What the child processes measured.
struct ChildFigures
{
    double firstConfiguration = 0.0;
    // The front-end child's figure lines, read by name in latencyFigures.
    FigureLines frontEnd;
    // One run per kLongInputs entry, in its order.
    std::vector<ChildRun> longInputs;
    ChildRun bothLanguages;
    // One run per memoryWords count, in its order.
    std::vector<ChildRun> memory;
};

// Runs every child in turn; any child that fails without timing out throws from runSelf and ends
// the bench.
ChildFigures measureChildren(const Options& options)
{
    ChildFigures figures;
    // Each of the five fresh processes prints one "first_configuration" figure, and medianOf
    // combines the five into the reported value.
    figures.firstConfiguration = medianOf(kFirstConfigurationRuns, [&] {
        return figureOf(parseFigureLines(runSelf(options, "first-configuration").output), "first_configuration");
    });
    figures.frontEnd = parseFigureLines(runSelf(options, "front-end").output);
    for (const LongInput& input : kLongInputs)
        figures.longInputs.push_back(runSelf(options, "long-input", input.name, options.timeLimit));
    figures.bothLanguages = runSelf(options, "both-languages");
    for (const std::size_t words : options.memoryWords)
        figures.memory.push_back(runSelf(options, "speak-words", std::to_string(words)));
    return figures;
}

std::vector<Figure> speedFigures(const EngineFigures& engine, const StockFigures& stock,
                                 const std::optional<EspeakFigures>& espeak)
{
    // Audio seconds over the text-run and synthesis seconds together; e.g. 60 s of audio from 2 s
    // of text runs and 1 s of synthesis gives 20 audio s per s.
    const double whole = engine.audioSeconds / (engine.speechTextSeconds + engine.synthesisSeconds);
    // The stock time covers synthesis only, its labels having been made beforehand.
    const double stockSpeed = stock.audioSeconds / stock.seconds;
    const char* const name = "text to speech, whole path, audio s per s";
    std::vector<Figure> figures = {
        compared(figure(name, whole, 1, {Goal::TimesOther, 4}), "stock hts_engine", stockSpeed),
        compared(figure("synthesis alone, audio s per s", engine.audioSeconds / engine.synthesisSeconds, 1),
                 "stock hts_engine", stockSpeed),
    };
    // The espeak-ng row repeats the whole-path speed with espeak-ng's real-time figure beside it,
    // without a goal.
    if (espeak)
        figures.push_back(compared(figure(name, whole, 1), "espeak-ng", espeak->realTime));
    return figures;
}

std::vector<Figure> latencyFigures(const EngineFigures& engine, const ChildFigures& children,
                                   const std::optional<EspeakFigures>& espeak)
{
    // Goals in milliseconds, indexed like kFirstAudioSentences and engine.firstAudioSeconds, so
    // that list can have at most three entries.
    const double firstAudioGoals[] = {10, 20, 30};
    std::vector<Figure> figures;
    for (std::size_t i = 0; i < std::size(kFirstAudioSentences); ++i)
    {
        const std::string words = std::to_string(kFirstAudioSentences[i].words);
        // A count of 1 reads "one word", e.g. 5 reads "5 words"; the front-end figure is looked up
        // by the number, as "object.first_audio.5".
        const std::string sentence = words == "1" ? "one word" : words + " words";
        figures.push_back(milliseconds("first audio, engine, " + sentence, engine.firstAudioSeconds[i],
                                       firstAudioGoals[i]));
        figures.push_back(milliseconds("first audio, engine object, " + sentence,
                                       figureOf(children.frontEnd, "object.first_audio." + words),
                                       firstAudioGoals[i]));
    }
    // espeak-ng's message time is turned into milliseconds to sit beside the millisecond figures.
    const std::optional<double> espeakMessage =
        espeak ? std::optional<double>(1000 * espeak->messageSeconds) : std::nullopt;
    figures.push_back(compared(milliseconds("whole one-word speech, engine", engine.wholeSpeechSeconds, 25),
                               "espeak-ng process", espeakMessage));
    figures.push_back(compared(milliseconds("whole one-word Speak, engine object",
                                            figureOf(children.frontEnd, "object.whole_speak"), 25),
                               "espeak-ng process", espeakMessage));

    // Each change gets two rows against the same millisecond goal: the engine's own configuration
    // time and the extra cost of the wrapper's first Speak, from the front-end child.
    const struct
    {
        const char* name;
        double engineSeconds;
        const char* wrapperFigure;
        double goal;
    } changes[] = {
        {"rate change", engine.rateChangeSeconds, "wrapper.rate_change", 5},
        {"pitch change", engine.pitchChangeSeconds, "wrapper.pitch_change", 5},
        {"language switch", engine.languageSwitchSeconds, "wrapper.language_switch", 20},
    };
    for (const auto& change : changes)
    {
        figures.push_back(milliseconds(std::string(change.name) + ", engine configuration", change.engineSeconds,
                                       change.goal));
        figures.push_back(milliseconds(std::string(change.name) + ", engine wrapper Speak",
                                       figureOf(children.frontEnd, change.wrapperFigure), change.goal));
    }
    // Measured in fresh processes only, and shown without a goal.
    figures.push_back(milliseconds("first configuration of a process", children.firstConfiguration, std::nullopt));
    return figures;
}

std::vector<Figure> textFigures(const Options& options, const BenchText& text, const EngineFigures& engine,
                                const ChildFigures& children, const std::optional<EspeakFigures>& espeak)
{
    // Both speeds are the bench text's word count over the engine's time for that stage.
    std::vector<Figure> figures = {
        figure("text to speech chunks, words/s", text.words / engine.textToChunksSeconds, 0, {Goal::AtLeast, 25000}),
        compared(figure("text to labels with token descriptions, words/s", text.words / engine.textToLabsSeconds, 0,
                        {Goal::AtLeast, 10000}),
                 "espeak-ng -x", espeak ? std::optional<double>(espeak->wordsPerSecond) : std::nullopt),
    };
    for (std::size_t i = 0; i < children.longInputs.size(); ++i)
    {
        const LongInput& input = kLongInputs[i];
        // E.g. a "--long-words" of 8000 gives "8000 words without punctuation".
        const std::string name = input.description ? input.description
                                                    : std::to_string(options.longWords) + " words without punctuation";
        const ChildRun& run = children.longInputs[i];
        const Goal goal = input.goalSeconds > 0 ? Goal{Goal::AtMost, input.goalSeconds} : Goal{};
        Figure row = figure("text run of " + name + ", s", std::nullopt, 3, goal);
        Figure memory = figure("peak resident memory, text run of " + name + ", MiB", std::nullopt, 1);
        // A timed-out child gives no figures, so both rows keep no value and the time row notes
        // the limit, e.g. 60.0 gives "stopped after 60 s".
        if (run.timedOut)
            row.note = "stopped after " + std::to_string(static_cast<int>(options.timeLimit)) + " s";
        else
        {
            // The child's figure lines give the wall time, the processor time (shown with three
            // decimals in the note) and the peak in KiB.
            const FigureLines lines = parseFigureLines(run.output);
            row.value = figureOf(lines, "text_run");
            row.note = "processor time " + fixedText(figureOf(lines, "text_run_processor"), 3) + " s";
            memory.value = mebibytes(figureOf(lines, "peak_resident_kib"));
        }
        figures.push_back(row);
        figures.push_back(memory);
    }
    return figures;
}

std::vector<Figure> memoryFigures(const Options& options, const ChildFigures& children,
                                  const std::optional<EspeakFigures>& espeak)
{
    // The both-languages child's peak in MiB with an at-most goal of 40, beside espeak-ng's peak
    // when espeak-ng was found.
    std::vector<Figure> figures = {compared(
        figure("peak resident memory, both voices, MiB",
               mebibytes(figureOf(parseFigureLines(children.bothLanguages.output), "peak_resident_kib")), 1,
               {Goal::AtMost, 40}),
        "espeak-ng", espeak ? std::optional<double>(mebibytes(espeak->peakResidentKiB)) : std::nullopt)};
    for (std::size_t i = 0; i < children.memory.size(); ++i)
    {
        const FigureLines spoken = parseFigureLines(children.memory[i].output);
        Figure row = figure("peak resident memory, speaking " + std::to_string(options.memoryWords[i]) + " words, MiB",
                            mebibytes(figureOf(spoken, "peak_resident_kib")), 1);
        // The cast cuts the audio seconds to whole seconds, e.g. 312.7 gives "312 s of audio".
        row.note = std::to_string(static_cast<long>(figureOf(spoken, "audio_seconds"))) + " s of audio";
        figures.push_back(row);
    }
    return figures;
}

// Measures in process first, then the stock synthesiser on the engine's own label chunks, then the
// child processes, then espeak-ng when available; the figure groups then go into one table in
// speed, latency, text and memory order.
int bench(const Options& options)
{
    const BenchText text = readBenchText(options.text);
    const EngineFigures engine =
        measureEngine(options.database, options.language, options.otherLanguage, text, options.runs);
    // The stock synthesiser gets the labels the engine made, so both synthesise the same labels.
    const StockFigures stock = synthesiseStock(options, engine.labelChunks);
    const ChildFigures children = measureChildren(options);
    std::optional<EspeakFigures> espeak;
    // espeak-ng gets a command prefix that runs this program in "--peak-of" mode, so its peak
    // memory is taken by a small process in between.
    if (isProgramAvailable(options.espeak))
        espeak = measureEspeak(options.espeak, options.language, options.text, text, options.runs,
                               {"/proc/self/exe", kPeakOf});

    std::vector<Figure> figures;
    for (const std::vector<Figure>& part :
         {speedFigures(engine, stock, espeak), latencyFigures(engine, children, espeak),
          textFigures(options, text, engine, children, espeak), memoryFigures(options, children, espeak)})
        figures.insert(figures.end(), part.begin(), part.end());

    std::printf("Text: %s (%zu sentences, %zu words), database: %s, language: %s\n", options.text.c_str(),
                text.sentences.size(), text.words, options.database.c_str(), options.language.c_str());
    std::printf("Audio: engine %.1f s, stock hts_engine %.1f s", engine.audioSeconds, stock.audioSeconds);
    if (espeak)
        std::printf(", espeak-ng %.1f s", espeak->audioSeconds);
    std::printf("\nText to speech: %.1f s for the text runs, %.1f s for the synthesis; stock hts_engine %.1f s "
                "(its labels made beforehand, not timed).\n\n",
                engine.speechTextSeconds, engine.synthesisSeconds, stock.seconds);
    // The header lines are written with printf and the table through std::cout; flushing stdout
    // here puts the header out before the table.
    std::fflush(stdout);
    printFigureTable(figures, std::cout);
    // Without espeak-ng its comparisons are simply absent, so this line says why.
    if (!espeak)
        std::cout << "\n(espeak-ng not found: install it with VELTRA_BENCH_ESPEAK=1 bash scripts/bench.sh, or "
                     "apt-get install espeak-ng)\n";
    return 0;
}

}

int main(int argc, char** argv)
{
    try
    {
        // Checked before any option parsing, since what follows "--peak-of" is another program's
        // command line and need not come in name and value pairs.
        if (argc > 2 && std::string(argv[1]) == kPeakOf)
            return reportProgramPeak(std::vector<std::string>(argv + 2, argv + argc));
        const Options options = parseOptions(argc, argv);
        // Without "--child" this is the parent bench; with it, one measurement in a child process.
        return options.child.empty() ? bench(options) : runAsChild(options);
    }
    catch (const std::exception& e)
    {
        // Usage errors, bad numbers, unknown names and failed children all end here with their
        // message and exit status 1.
        std::cerr << e.what() << "\n";
        return 1;
    }
}
