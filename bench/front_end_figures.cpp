#include "front_end_figures.h"

#include "figure_lines.h"
#include "fixed_texts.h"
#include "stopwatch.h"

#include <speech-host/engine_log_route.h>
#include <speech-host/engine_object_host.h>
#include <speech-host/fragment_list.h>
#include <speech-host/recording_site.h>
#include <speech-host/voice_tokens.h>

#include <sapi/engine.h>
#include <sapi/platform/wide_string.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace veltra { namespace bench {

namespace {

using sapi::platform::Utf8ToWide;

std::vector<ScriptFragment> speakFragment(const char* text)
{
    ScriptFragment fragment;
    fragment.text = Utf8ToWide(text);
    return {fragment};
}

// Seconds from the Speak call to the first audio bytes at the site; the
// host aborts the speech after that first write.
double objectFirstAudioSeconds(EngineObjectHost& host, const FragmentList& fragments)
{
    SiteActions actions;
    actions.bookmarks = false;
    actions.abortAfterChunks = 1;
    std::optional<Clock::time_point> firstAudio;
    RecordingSite site(actions, [&firstAudio](const std::int16_t*, std::size_t count) {
        if (count > 0 && !firstAudio)
            firstAudio = Clock::now();
    });
    const Clock::time_point start = Clock::now();
    host.speakTo(0, fragments, site);
    if (!firstAudio)
        throw std::runtime_error("The engine object wrote no audio.");
    return secondsBetween(start, *firstAudio);
}

double objectWholeSpeakSeconds(EngineObjectHost& host, const FragmentList& fragments)
{
    SiteActions actions;
    actions.bookmarks = false;
    RecordingSite site(actions, [](const std::int16_t*, std::size_t) {});
    const Clock::time_point start = Clock::now();
    host.speak(0, fragments, site);
    return secondsSince(start);
}

void measureEngineObject(const std::string& database, int runs)
{
    EngineObjectHost host(database, findVoiceByLanguage(L"ru"));
    for (const CountedSentence& sentence : kFirstAudioSentences)
    {
        const FragmentList fragments(speakFragment(sentence.text));
        objectFirstAudioSeconds(host, fragments);
        printFigureLine("object.first_audio." + std::to_string(sentence.words),
                        medianOf(runs, [&] { return objectFirstAudioSeconds(host, fragments); }));
    }
    const FragmentList message(speakFragment(kFirstAudioSentences[0].text));
    objectWholeSpeakSeconds(host, message);
    printFigureLine("object.whole_speak", medianOf(runs, [&] { return objectWholeSpeakSeconds(host, message); }));
}

// Takes the audio and wants no more after the first chunk.
class FirstChunkSink : public sapi::ISynthesiseEventSink
{
public:
    bool OnSpeechChunk(const std::vector<std::uint8_t>&, const sapi::ChunkMarks&) override { return false; }
};

double wrapperSpeakSeconds(sapi::Engine& engine)
{
    FirstChunkSink sink;
    const Clock::time_point start = Clock::now();
    engine.Speak(Utf8ToWide(kMessageOfBothLanguages), sink);
    return secondsSince(start);
}

// What the first Speak after a change costs more than the next Speak with
// the same settings: the median of that difference over runs that switch
// between two values of the setting (`change(true)` sets one, `change(false)`
// the other), after both were used once.
double changeSeconds(sapi::Engine& engine, int runs, const std::function<void(bool)>& change)
{
    for (const bool variant : {true, false})
    {
        change(variant);
        wrapperSpeakSeconds(engine);
    }
    std::vector<double> differences;
    for (int i = 0; i < runs; ++i)
    {
        change(i % 2 == 0);
        const double changed = wrapperSpeakSeconds(engine);
        differences.push_back(changed - wrapperSpeakSeconds(engine));
    }
    return median(differences);
}

void measureWrapper(const std::string& database, int runs)
{
    sapi::Engine engine;
    engine.Init(database, {});
    printFigureLine("wrapper.rate_change",
                    changeSeconds(engine, runs, [&engine](bool variant) { engine.SetRate(variant ? 3 : 0); }));
    printFigureLine("wrapper.pitch_change",
                    changeSeconds(engine, runs, [&engine](bool variant) { engine.SetPitch(variant ? 3 : 0); }));
    printFigureLine("wrapper.language_switch", changeSeconds(engine, runs, [&engine](bool variant) {
                        engine.SetLanguage(variant ? sapi::Engine::kBelarusian : sapi::Engine::kRussian);
                    }));
}

}

int measureFrontEnd(const std::string& database, int runs)
{
    // The engine's log goes to standard error: standard output carries the figures.
    EngineLogRoute::install(false);
    measureEngineObject(database, runs);
    measureWrapper(database, runs);
    return 0;
}

} }
