/*
 * Measures the speech engine inside this process. measureEngine gathers every figure of one text
 * into EngineFigures. Each measure... function builds its own engine, takes a few figures and
 * prints them as figure lines for the parent reading its output. Each first configures the engine
 * with the language and pipeline it needs. A repeated figure runs once untimed before its median
 * is taken.
 */
#include "engine_figures.h"

#include "figure_lines.h"
#include "fixed_texts.h"
#include "peak_memory.h"
#include "speech_engine.h"
#include "stopwatch.h"

#include <ctime>

namespace veltra { namespace bench {

namespace {

// Ten milliseconds of samples.
std::size_t firstAudioSamples(const SpeechEngine& engine)
{
    // At 16000 samples a second this gives 160 samples.
    return engine.sampleFreq() / 100;
}

// The median seconds of configurations that switch between two settings,
// after both were used once.
double switchSeconds(SpeechEngine& engine, const EngineSettings& first, const EngineSettings& second, int runs)
{
    // Both settings are applied once untimed, so the timed runs measure switching rather than
    // first use.
    engine.configure(first);
    engine.configure(second);
    int run = 0;
    // The last untimed call set `second`, so run 0 sets `first` and every timed call changes the
    // setting. The figure is what configure returns.
    return medianOf(runs, [&] { return engine.configure(run++ % 2 == 0 ? first : second); });
}

// The first audio of a sentence: the median of its times, and of the
// processor time the runs took (which other programs on the machine
// distort less).
struct FirstAudio
{
    double seconds = 0.0;
    double processorSeconds = 0.0;
};

// The first audio of each first-audio sentence, in order; the first run of
// each sentence warms the caches, the runs after it count.
std::vector<FirstAudio> firstAudioFigures(SpeechEngine& engine, int runs)
{
    std::vector<FirstAudio> figures;
    for (const CountedSentence& sentence : kFirstAudioSentences)
    {
        // Untimed warm-up run of this sentence.
        engine.firstAudioSeconds(sentence.text, firstAudioSamples(engine));
        std::vector<double> seconds;
        std::vector<double> processorSeconds;
        for (int run = 0; run < runs; ++run)
        {
            // std::clock counts the processor time of the whole process, so work on other threads
            // adds to it.
            const std::clock_t start = std::clock();
            seconds.push_back(engine.firstAudioSeconds(sentence.text, firstAudioSamples(engine)));
            processorSeconds.push_back(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        }
        // The two medians are taken apart, so they may come from different runs.
        figures.push_back({median(seconds), median(processorSeconds)});
    }
    return figures;
}

}

EngineFigures measureEngine(const std::string& database, const std::string& language,
                            const std::string& otherLanguage, const BenchText& text, int runs)
{
    EngineFigures figures;
    SpeechEngine engine(database);
    EngineSettings settings;
    settings.language = language;

    // The pipeline is set before configure; labelSeconds and labelChunks both run under
    // "TextToLabs".
    settings.pipeline = "TextToLabs";
    engine.configure(settings);
    figures.textToLabsSeconds = engine.labelSeconds(text.sentences);
    figures.labelChunks = engine.labelChunks(text.sentences);

    settings.pipeline = "TextToSpeech";
    engine.configure(settings);
    // The text run and speak run under "TextToSpeech"; the first-audio, whole-speech and switch
    // figures keep this pipeline too.
    figures.textToChunksSeconds = engine.textRunSeconds(text.sentences);
    const SpeechFigures speech = engine.speak(text.sentences);
    figures.speechTextSeconds = speech.textSeconds;
    figures.synthesisSeconds = speech.synthesisSeconds;
    figures.audioSeconds = speech.audioSeconds;

    for (const FirstAudio& firstAudio : firstAudioFigures(engine, runs))
        figures.firstAudioSeconds.push_back(firstAudio.seconds);
    const char* const message = kFirstAudioSentences[0].text;
    // Untimed warm-up, as for the first-audio figures.
    engine.wholeSpeechSeconds(message);
    figures.wholeSpeechSeconds = medianOf(runs, [&] { return engine.wholeSpeechSeconds(message); });

    // Each variant copies the final settings, so it differs from them in one field only.
    EngineSettings faster = settings;
    faster.rate = 1.5;
    figures.rateChangeSeconds = switchSeconds(engine, settings, faster, runs);
    EngineSettings higher = settings;
    higher.pitch = 2.0;
    figures.pitchChangeSeconds = switchSeconds(engine, settings, higher, runs);
    EngineSettings other = settings;
    other.language = otherLanguage;
    figures.languageSwitchSeconds = switchSeconds(engine, settings, other, runs);
    return figures;
}

int measureFirstConfiguration(const std::string& database, const std::string& language)
{
    // The time includes constructing the engine from the database, not just configure.
    const Clock::time_point start = Clock::now();
    SpeechEngine engine(database);
    EngineSettings settings;
    settings.language = language;
    engine.configure(settings);
    printFigureLine("first_configuration", secondsSince(start));
    // Returns zero as the child's exit status; the figure has already gone to standard output.
    return 0;
}

int measureFirstAudio(const std::string& database, const std::string& language, int runs)
{
    SpeechEngine engine(database);
    EngineSettings settings;
    settings.language = language;
    engine.configure(settings);
    const std::vector<FirstAudio> figures = firstAudioFigures(engine, runs);
    // firstAudioFigures keeps the order of kFirstAudioSentences, so index i names the figure by
    // that sentence's word count, for example "engine.first_audio.10".
    for (std::size_t i = 0; i < figures.size(); ++i)
    {
        const std::string words = std::to_string(kFirstAudioSentences[i].words);
        printFigureLine("engine.first_audio." + words, figures[i].seconds);
        printFigureLine("engine.first_audio_processor." + words, figures[i].processorSeconds);
    }
    return 0;
}

int measureLongInput(const std::string& database, const EngineSettings& settings, const std::string& input)
{
    SpeechEngine engine(database);
    engine.configure(settings);
    // A short run first, as a configured engine in use has had.
    engine.textRunSeconds({kFirstAudioSentences[0].text});
    // The processor-time reading brackets only the long run, not the warm-up.
    const double processorStart = processorSeconds();
    printFigureLine("text_run", engine.textRunSeconds({input}));
    printFigureLine("text_run_processor", processorSeconds() - processorStart);
    // The peak covers the whole process, construction and warm-up included.
    printFigureLine("peak_resident_kib", static_cast<double>(ownPeakResidentKiB()));
    return 0;
}

int measureTextRuns(const std::string& database, const std::string& language, const BenchText& text)
{
    SpeechEngine engine(database);
    EngineSettings settings;
    settings.language = language;
    // Each pipeline's runs, in wall-clock and processor seconds.
    const auto measure = [&](const char* pipeline, const char* name, auto run) {
        settings.pipeline = pipeline;
        engine.configure(settings);
        const double processorStart = processorSeconds();
        const double seconds = run();
        const double processor = processorSeconds() - processorStart;
        // For example, 2000 words in 0.5 seconds gives 4000 words per second.
        printFigureLine(std::string(name) + "_words_per_second", text.words / seconds);
        printFigureLine(std::string(name) + "_words_per_second_processor", text.words / processor);
    };
    measure("TextToLabs", "text_to_labs", [&] { return engine.labelSeconds(text.sentences); });
    measure("TextToSpeech", "text_to_chunks", [&] { return engine.textRunSeconds(text.sentences); });
    return 0;
}

int speakTexts(const std::string& database, const std::vector<LanguageText>& texts)
{
    SpeechEngine engine(database);
    SpeechFigures total;
    for (const LanguageText& text : texts)
    {
        EngineSettings settings;
        settings.language = text.language;
        // Every text reconfigures the same engine to its language before it is spoken.
        engine.configure(settings);
        const SpeechFigures figures = engine.speak(text.sentences);
        // Only the audio seconds and samples are summed; the other fields of `total` stay at their
        // defaults.
        total.audioSeconds += figures.audioSeconds;
        total.samples += figures.samples;
    }
    printFigureLine("audio_seconds", total.audioSeconds);
    printFigureLine("samples", static_cast<double>(total.samples));
    printFigureLine("peak_resident_kib", static_cast<double>(ownPeakResidentKiB()));
    return 0;
}

} }
