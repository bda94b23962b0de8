#pragma once

#include "bench_text.h"
#include "label_chunks.h"
#include "speech_engine.h"

#include <cstddef>
#include <string>
#include <vector>

namespace veltra { namespace bench {

// The engine alone, measured in this process on one text.
struct EngineFigures
{
    double textToLabsSeconds = 0.0;   // "TextToLabs" runs, with token descriptions
    double textToChunksSeconds = 0.0; // "TextToSpeech" runs, no synthesis
    double speechTextSeconds = 0.0;   // whole path: the runs
    double synthesisSeconds = 0.0;    // whole path: the synthesis
    double audioSeconds = 0.0;
    // First audio (10 ms of samples) of each first-audio sentence, in order.
    std::vector<double> firstAudioSeconds;
    // A run and the synthesis of all chunks of the one-word message.
    double wholeSpeechSeconds = 0.0;
    double rateChangeSeconds = 0.0;
    double pitchChangeSeconds = 0.0;
    double languageSwitchSeconds = 0.0;
    // The label lines of the text in speech chunks, for the stock synthesis.
    std::vector<LabelChunk> labelChunks;
};

// Medians of `runs` runs where a figure is repeated. `otherLanguage` is
// the language the switch figure goes to and back from.
EngineFigures measureEngine(const std::string& database, const std::string& language,
                            const std::string& otherLanguage, const BenchText& text, int runs);

// The figures of the child processes of the engine alone, printed as
// figure lines (figure_lines.h):
// - "first_configuration": constructing the engine and configuring it;
int measureFirstConfiguration(const std::string& database, const std::string& language);
// - "engine.first_audio.N" and "engine.first_audio_processor.N": the first
//   audio of the first-audio sentence of N words (median of `runs`), and the
//   processor time of those runs (median), measured by themselves: the quick
//   way to follow this one figure (`speech_bench ... --child first-audio`);
int measureFirstAudio(const std::string& database, const std::string& language, int runs);
// - "text_run", "text_run_processor" and "peak_resident_kib": the text run
//   of one long input, up to speech chunks, with the settings' punctuation
//   and morphology, its processor time, and the process's peak resident
//   memory;
int measureLongInput(const std::string& database, const EngineSettings& settings, const std::string& input);
// - "text_to_labs_words_per_second", "text_to_chunks_words_per_second" and
//   their "..._processor" twins: the two text-path figures of the text, by
//   the wall clock and by processor time (`speech_bench ... --child
//   text-runs`, the quick way to follow them on a busy machine);
int measureTextRuns(const std::string& database, const std::string& language, const BenchText& text);
// - "audio_seconds", "samples" and "peak_resident_kib": speaking each text
//   in its language in turn, one sentence a run, chunk by chunk, and the
//   process's peak resident memory.
struct LanguageText
{
    std::string language;
    std::vector<std::string> sentences;
};
int speakTexts(const std::string& database, const std::vector<LanguageText>& texts);

} }
