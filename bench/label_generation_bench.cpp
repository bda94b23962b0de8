#include <base/data_branch.h>
#include <base/log/log.h>
#include <base/memory/default_allocator.h>
#include <core/data/token/lab_token.h>
#include <core/data/token_id.h>
#include <core/data/token_list.h>
#include <core/data/token_run_times.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/phonetic/lab_generation_processor.h>
#include <core/resource/resource_manager.h>
#include <core_test/syllabified_list_builder.h>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

using namespace tts::engine;

namespace {

// The engine objects label generation needs, set up as the host sets them up.
struct Engine
{
    Engine() : log(allocator), tokenRunTimes(allocator) { token::initIdGenerator(); }
    ~Engine() { token::releaseIdGenerator(); }

    DefaultAllocator allocator;
    Log log;
    TokenRunTimes tokenRunTimes;
    ResourceManager resources{allocator};
    NullTokenListActionListener listener;
};

// A syllabified paragraph of `words` accent groups of one to three
// syllables, eight to a syntagma and three syntagmas to a phrase.
std::string paragraph(int words)
{
    const char* const kWords[] = {"m aa - m a", "k a - r oo - v a", "d oo m", "s t a - k aa n"};
    std::string text;
    for (int i = 0; i < words; ++i)
    {
        if (i > 0)
            text += i % 24 == 0 ? " || " : i % 8 == 0 ? " | " : " / ";
        text += kWords[i % 4];
    }
    return text;
}

// The processor's run over a fresh list; building the list is not timed.
void labelGeneration(benchmark::State& state)
{
    Engine engine;
    LabGenerationProcessor processor(engine.allocator, engine.resources, DataBranch(engine.allocator), "LabGeneration");
    const std::string text = paragraph(static_cast<int>(state.range(0)));
    std::optional<TokenList> list;
    for (auto _ : state)
    {
        state.PauseTiming();
        list.emplace(engine.allocator, engine.listener);
        test::SyllabifiedListBuilder(*list).phrases(text);
        state.ResumeTiming();
        processor.run(*list);
    }
    state.counters["labels"] = static_cast<double>(list->count<LabToken>());
}
BENCHMARK(labelGeneration)->Arg(1000)->Unit(benchmark::kMillisecond);

// Rendering the labels of the paragraph as the lines the voice reads.
void labelText(benchmark::State& state)
{
    Engine engine;
    LabGenerationProcessor processor(engine.allocator, engine.resources, DataBranch(engine.allocator), "LabGeneration");
    TokenList list(engine.allocator, engine.listener);
    test::SyllabifiedListBuilder(list).phrases(paragraph(static_cast<int>(state.range(0))));
    processor.run(list);
    for (auto _ : state)
    {
        forEachToken<LabToken>(list, [&](const TokenPtr<LabToken>& lab) {
            String line(engine.allocator);
            lab->appendLabelText(line);
            benchmark::DoNotOptimize(line.c_str());
        });
    }
}
BENCHMARK(labelText)->Arg(1000)->Unit(benchmark::kMillisecond);

}
